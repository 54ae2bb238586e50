-- Upgrade step 14: the history finds the tickets of the lines whose part or model number begins
-- with what was typed from the index alone, without visiting each line's row.
DROP INDEX salesitem_partnumber_lower;
CREATE INDEX salesitem_partnumber_lower ON salesitem (lower(partnumber) text_pattern_ops) INCLUDE (partnumber, salesid);
DROP INDEX salesitem_modelnumber_lower;
CREATE INDEX salesitem_modelnumber_lower ON salesitem (lower(modelnumber) text_pattern_ops) INCLUDE (modelnumber, salesid);
