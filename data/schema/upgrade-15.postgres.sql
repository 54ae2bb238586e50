-- Upgrade step 15: the history looks up what was typed in index ranges read no further than a
-- page needs. The name indexes also hold the customer's id, so that the customers of a name
-- are gathered from the index alone. Each word of an equipment line's description becomes a
-- row of salesitem_word, kept by a trigger, whose index finds the lines of a word's first
-- letters in order; it replaces the full-text index, which read every line of a common prefix
-- ("re") however few were asked for. The sale-date index also holds each ticket's customer, so
-- that walking the tickets newest first for a name's customers reads the index alone.
DROP INDEX sales_saledate;
CREATE INDEX sales_saledate ON sales (saledate, id) INCLUDE (customerid);
DROP INDEX customer_lastname;
CREATE INDEX customer_lastname ON customer (lower(lastname) text_pattern_ops) INCLUDE (lastname, id);
DROP INDEX customer_firstname;
CREATE INDEX customer_firstname ON customer (lower(firstname) text_pattern_ops) INCLUDE (firstname, id);

CREATE TABLE salesitem_word (
    word varchar(255) COLLATE "C" NOT NULL,
    salesitemid bigint NOT NULL REFERENCES salesitem (id) ON DELETE CASCADE,
    salesid bigint NOT NULL
);

CREATE FUNCTION salesitem_word_rows() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' THEN
        DELETE FROM salesitem_word WHERE salesitemid = OLD.id;
    END IF;
    INSERT INTO salesitem_word (word, salesitemid, salesid)
        SELECT DISTINCT w.word, NEW.id, NEW.salesid
        FROM regexp_split_to_table(lower(coalesce(NEW.description, '')), '[^[:alnum:]]+') AS w (word)
        WHERE w.word <> '';
    RETURN NULL;
END $$;

CREATE TRIGGER salesitem_word_rows AFTER INSERT OR UPDATE OF description, salesid ON salesitem
    FOR EACH ROW EXECUTE FUNCTION salesitem_word_rows();

INSERT INTO salesitem_word (word, salesitemid, salesid)
    SELECT DISTINCT w.word, i.id, i.salesid
    FROM salesitem i, regexp_split_to_table(lower(coalesce(i.description, '')), '[^[:alnum:]]+') AS w (word)
    WHERE w.word <> '';

CREATE INDEX salesitem_word_prefix ON salesitem_word (word, salesid);
CREATE INDEX salesitem_word_salesitemid ON salesitem_word (salesitemid);
DROP INDEX salesitem_words;
