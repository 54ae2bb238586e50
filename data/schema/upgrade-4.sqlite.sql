-- Upgrade step 4: what the vehicle history and the day report look up. A ticket records when
-- it was finalized; tickets finalized before this step count on their sale date. The words of
-- equipment lines' descriptions are indexed so that a search by words needs no table scan.
ALTER TABLE sales ADD COLUMN closedat TEXT;

CREATE INDEX sales_saledate ON sales (saledate, id);
CREATE INDEX sales_closedat ON sales (closedat);
CREATE INDEX salesitem_partnumber_nocase ON salesitem (partnumber COLLATE NOCASE);
CREATE INDEX salesitem_modelnumber_nocase ON salesitem (modelnumber COLLATE NOCASE);

CREATE VIRTUAL TABLE salesitem_words USING fts5 (description, content = 'salesitem', content_rowid = 'id', prefix = '1 2 3 4');

CREATE TRIGGER salesitem_words_insert AFTER INSERT ON salesitem BEGIN INSERT INTO salesitem_words (rowid, description) VALUES (new.id, new.description); END;

CREATE TRIGGER salesitem_words_delete AFTER DELETE ON salesitem BEGIN INSERT INTO salesitem_words (salesitem_words, rowid, description) VALUES ('delete', old.id, old.description); END;

CREATE TRIGGER salesitem_words_update AFTER UPDATE OF description ON salesitem BEGIN INSERT INTO salesitem_words (salesitem_words, rowid, description) VALUES ('delete', old.id, old.description); INSERT INTO salesitem_words (rowid, description) VALUES (new.id, new.description); END;

INSERT INTO salesitem_words (salesitem_words) VALUES ('rebuild');

CREATE INDEX sales_year ON sales (year);
