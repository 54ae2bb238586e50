-- Upgrade step 13: the customer search filtered by both names at once finds its customers in
-- one index, whichever name narrows them most, without reading each customer's row.
CREATE INDEX customer_last_first ON customer (lower(lastname) text_pattern_ops, lower(firstname) text_pattern_ops);
CREATE INDEX customer_first_last ON customer (lower(firstname) text_pattern_ops, lower(lastname) text_pattern_ops);
-- The day report finds the tickets finalized in its days (or sold then, for tickets from before
-- the finalizing time was kept) through one index, not by reading every ticket.
CREATE INDEX sales_finalized ON sales (coalesce(closedat, saledate));
