-- Upgrade step 16: each ticket's customer names, folded to lower case, are kept beside its sale
-- date in sales_name, so that the history, looking for a name of many customers, walks the
-- tickets newest first in one index and checks the names there, instead of gathering the
-- customers or reading each ticket's customer. Triggers keep it: a new ticket, a ticket moved
-- to another customer or date, and a customer's new name.
CREATE TABLE sales_name (
    salesid bigint PRIMARY KEY REFERENCES sales (id) ON DELETE CASCADE,
    saledate timestamp(0),
    lastname text COLLATE "C",
    firstname text COLLATE "C"
);

CREATE FUNCTION sales_name_row() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' THEN
        DELETE FROM sales_name WHERE salesid = OLD.id;
    END IF;
    INSERT INTO sales_name (salesid, saledate, lastname, firstname)
        SELECT NEW.id, NEW.saledate, lower(c.lastname), lower(c.firstname)
        FROM customer c WHERE c.id = NEW.customerid;
    RETURN NULL;
END $$;

CREATE TRIGGER sales_name_row AFTER INSERT ON sales
    FOR EACH ROW EXECUTE FUNCTION sales_name_row();

CREATE TRIGGER sales_name_change AFTER UPDATE OF customerid, saledate ON sales
    FOR EACH ROW WHEN (OLD.customerid IS DISTINCT FROM NEW.customerid
                       OR OLD.saledate IS DISTINCT FROM NEW.saledate)
    EXECUTE FUNCTION sales_name_row();

CREATE FUNCTION sales_name_customer() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    UPDATE sales_name SET lastname = lower(NEW.lastname), firstname = lower(NEW.firstname)
        WHERE salesid IN (SELECT id FROM sales WHERE customerid = NEW.id);
    RETURN NULL;
END $$;

CREATE TRIGGER sales_name_customer AFTER UPDATE OF lastname, firstname ON customer
    FOR EACH ROW WHEN (OLD.lastname IS DISTINCT FROM NEW.lastname
                       OR OLD.firstname IS DISTINCT FROM NEW.firstname)
    EXECUTE FUNCTION sales_name_customer();

INSERT INTO sales_name (salesid, saledate, lastname, firstname)
    SELECT s.id, s.saledate, lower(c.lastname), lower(c.firstname)
    FROM sales s JOIN customer c ON c.id = s.customerid;

CREATE INDEX sales_name_walk ON sales_name (saledate, salesid) INCLUDE (lastname, firstname);

-- The lines' index by ticket also holds what the history checks and sums of each line, so that
-- a search walking the tickets newest first reads each ticket's lines from the index alone
-- (one page, not one for every line), as does the sum of a page's totals. The lines are
-- vacuumed after every thousand new ones, so that the newest tickets' lines are soon read from
-- the index alone too.
DROP INDEX salesitem_salesid;
CREATE INDEX salesitem_salesid ON salesitem (salesid)
    INCLUDE (partnumber, modelnumber, description, price, quantity);
ALTER TABLE salesitem SET (autovacuum_vacuum_insert_threshold = 1000,
                           autovacuum_vacuum_insert_scale_factor = 0);
