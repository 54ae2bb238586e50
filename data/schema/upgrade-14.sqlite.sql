-- Upgrade step 14: the history finds the tickets of the lines whose part or model number begins
-- with what was typed from the index alone, without visiting each line's row.
DROP INDEX salesitem_partnumber_nocase;
CREATE INDEX salesitem_partnumber_nocase ON salesitem (partnumber COLLATE NOCASE, salesid);
DROP INDEX salesitem_modelnumber_nocase;
CREATE INDEX salesitem_modelnumber_nocase ON salesitem (modelnumber COLLATE NOCASE, salesid);
