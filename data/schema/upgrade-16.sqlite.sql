-- Upgrade step 16: each ticket's customer names are kept beside its sale date in sales_name, so
-- that the history, looking for a name of many customers, walks the tickets newest first in
-- one index and checks the names there, instead of gathering the customers or reading each
-- ticket's customer. Triggers keep it: a new ticket, a ticket moved to another customer or
-- date, a ticket removed, and a customer's new name.
CREATE TABLE sales_name (
    salesid INTEGER PRIMARY KEY,
    saledate TEXT,
    lastname TEXT,
    firstname TEXT
);

CREATE TRIGGER sales_name_insert AFTER INSERT ON sales BEGIN INSERT INTO sales_name (salesid, saledate, lastname, firstname) SELECT new.id, new.saledate, c.lastname, c.firstname FROM customer c WHERE c.id = new.customerid; END;

CREATE TRIGGER sales_name_update AFTER UPDATE OF customerid, saledate ON sales WHEN old.customerid IS NOT new.customerid OR old.saledate IS NOT new.saledate BEGIN DELETE FROM sales_name WHERE salesid = old.id; INSERT INTO sales_name (salesid, saledate, lastname, firstname) SELECT new.id, new.saledate, c.lastname, c.firstname FROM customer c WHERE c.id = new.customerid; END;

CREATE TRIGGER sales_name_delete AFTER DELETE ON sales BEGIN DELETE FROM sales_name WHERE salesid = old.id; END;

CREATE TRIGGER sales_name_customer AFTER UPDATE OF lastname, firstname ON customer WHEN old.lastname IS NOT new.lastname OR old.firstname IS NOT new.firstname BEGIN UPDATE sales_name SET lastname = new.lastname, firstname = new.firstname WHERE salesid IN (SELECT id FROM sales WHERE customerid = new.id); END;

INSERT INTO sales_name (salesid, saledate, lastname, firstname)
    SELECT s.id, s.saledate, c.lastname, c.firstname FROM sales s JOIN customer c ON c.id = s.customerid;

CREATE INDEX sales_name_walk ON sales_name (saledate, salesid, lastname, firstname);

-- The lines' index by ticket also holds what the history checks and sums of each line, so that
-- a search checking the newest tickets' lines reads each ticket's lines from the index alone
-- (a few pages, not one for every line), as does the sum of a page's totals.
DROP INDEX salesitem_salesid;
CREATE INDEX salesitem_salesid ON salesitem (salesid, partnumber, modelnumber, description, price, quantity);
