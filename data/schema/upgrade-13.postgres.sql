-- Upgrade step 13: the customer search filtered by both names at once finds its customers in
-- one index, whichever name narrows them most, without reading each customer's row.
CREATE INDEX customer_last_first ON customer (lower(lastname) text_pattern_ops, lower(firstname) text_pattern_ops);
CREATE INDEX customer_first_last ON customer (lower(firstname) text_pattern_ops, lower(lastname) text_pattern_ops);
-- The day report finds the tickets finalized in its days (or sold then, for tickets from before
-- the finalizing time was kept) through one index, not by reading every ticket.
CREATE INDEX sales_finalized ON sales (coalesce(closedat, saledate));
-- The history counts the lines whose part or model number begins with what was typed from the
-- index alone, without visiting each line's row.
DROP INDEX salesitem_partnumber_lower;
CREATE INDEX salesitem_partnumber_lower ON salesitem (lower(partnumber) text_pattern_ops) INCLUDE (partnumber);
DROP INDEX salesitem_modelnumber_lower;
CREATE INDEX salesitem_modelnumber_lower ON salesitem (lower(modelnumber) text_pattern_ops) INCLUDE (modelnumber);
