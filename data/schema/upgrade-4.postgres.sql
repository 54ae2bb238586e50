-- Upgrade step 4: what the vehicle history and the day report look up. A ticket records when
-- it was finalized; tickets finalized before this step count on their sale date. The words of
-- equipment lines' descriptions are indexed so that a search by words needs no table scan.
ALTER TABLE sales ADD COLUMN closedat timestamp(0);

CREATE INDEX sales_saledate ON sales (saledate, id);
CREATE INDEX sales_closedat ON sales (closedat);
CREATE INDEX salesitem_partnumber_lower ON salesitem (lower(partnumber) text_pattern_ops);
CREATE INDEX salesitem_modelnumber_lower ON salesitem (lower(modelnumber) text_pattern_ops);
CREATE INDEX salesitem_words ON salesitem USING gin (to_tsvector('simple', coalesce(description, '')));

CREATE INDEX sales_year ON sales (year);
