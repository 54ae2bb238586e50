-- Upgrade step 6: the name indexes also hold the names themselves, so that counting the
-- customers whose name begins with what was typed reads the index alone, not the table.
DROP INDEX customer_lastname;
CREATE INDEX customer_lastname ON customer (lower(lastname) text_pattern_ops) INCLUDE (lastname);
DROP INDEX customer_firstname;
CREATE INDEX customer_firstname ON customer (lower(firstname) text_pattern_ops) INCLUDE (firstname);
-- Product pages keep room for new versions of their rows, so that lowering the stock of
-- thousands of products at once changes them in place without touching their indexes. Pages
-- written from now on keep it; older ones gain it as their rows change.
ALTER TABLE product SET (fillfactor = 60);
