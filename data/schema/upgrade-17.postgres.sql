-- Upgrade step 17: the customer search filtered by both names counts and reads its customers
-- from the names' index alone. The server reads a lowered name from an index only when the
-- index also holds the name itself, so each of the two indexes now holds the names as typed
-- and the other columns the list shows.
DROP INDEX customer_last_first;
CREATE INDEX customer_last_first ON customer (lower(lastname) text_pattern_ops, lower(firstname) text_pattern_ops) INCLUDE (id, lastname, firstname, phone1, address1, zipcode);
DROP INDEX customer_first_last;
CREATE INDEX customer_first_last ON customer (lower(firstname) text_pattern_ops, lower(lastname) text_pattern_ops) INCLUDE (id, lastname, firstname, phone1, address1, zipcode);
