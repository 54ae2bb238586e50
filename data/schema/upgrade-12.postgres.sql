-- Upgrade step 12: returns and estimates. A ticket is a sale, a return or an estimate; a return
-- names the ticket it takes back from, and each line it takes back names the line it was sold on
-- (and, for equipment, whether it goes back on the shelf). A ticket from before this step is a
-- sale.
ALTER TABLE sales ADD COLUMN kind varchar(10) NOT NULL DEFAULT 'sale'
    CONSTRAINT sales_kind CHECK (kind IN ('sale', 'return', 'estimate'));
ALTER TABLE sales ADD COLUMN originalid bigint REFERENCES sales (id);
-- An estimate is valid until a day; the ticket made from it names it.
ALTER TABLE sales ADD COLUMN validuntil date;
ALTER TABLE sales ADD COLUMN estimateid bigint REFERENCES sales (id);
CREATE INDEX sales_estimateid ON sales (estimateid);

-- Install work's estimated time, in minutes, on the price list and on the lines it went on.
ALTER TABLE labor ADD COLUMN minutes integer CONSTRAINT labor_minutes_range CHECK (minutes BETWEEN 0 AND 10000);
ALTER TABLE saleslabor ADD COLUMN minutes integer CONSTRAINT saleslabor_minutes_range CHECK (minutes BETWEEN 0 AND 10000);
CREATE INDEX sales_originalid ON sales (originalid);

ALTER TABLE salesitem ADD COLUMN returnof bigint REFERENCES salesitem (id);
ALTER TABLE salesitem ADD COLUMN restock smallint CONSTRAINT salesitem_restock CHECK (restock IN (0, 1));
CREATE INDEX salesitem_returnof ON salesitem (returnof);

ALTER TABLE saleslabor ADD COLUMN returnof bigint REFERENCES saleslabor (id);
CREATE INDEX saleslabor_returnof ON saleslabor (returnof);

-- What comes back is taken from what was sold: a line taken back has a quantity below zero, at
-- the price it was sold for (install work at most its charge), and all the returns of a line
-- together never take back more than was sold. The original ticket's row is locked first, so
-- that two workstations taking back from it count one after the other.
CREATE FUNCTION check_return_line() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    sold_quantity bigint;
    sold_price numeric;
    taken bigint;
BEGIN
    IF NEW.returnof IS NULL THEN
        RETURN NEW;
    END IF;
    IF TG_TABLE_NAME = 'salesitem' THEN
        PERFORM 1 FROM sales WHERE id = (SELECT salesid FROM salesitem WHERE id = NEW.returnof) FOR UPDATE;
        SELECT coalesce(quantity, 0), price INTO sold_quantity, sold_price FROM salesitem WHERE id = NEW.returnof;
        SELECT coalesce(sum(-quantity), 0) INTO taken FROM salesitem WHERE returnof = NEW.returnof AND id <> NEW.id;
        IF coalesce(NEW.quantity, 0) >= 0 OR NEW.price IS DISTINCT FROM sold_price THEN
            RAISE EXCEPTION 'A line taken back has a quantity below zero, at the price it was sold for.'
                USING ERRCODE = 'integrity_constraint_violation';
        END IF;
    ELSE
        PERFORM 1 FROM sales WHERE id = (SELECT salesid FROM saleslabor WHERE id = NEW.returnof) FOR UPDATE;
        SELECT coalesce(quantity, 0), coalesce(charge, 0) INTO sold_quantity, sold_price FROM saleslabor WHERE id = NEW.returnof;
        SELECT coalesce(sum(-quantity), 0) INTO taken FROM saleslabor WHERE returnof = NEW.returnof AND id <> NEW.id;
        IF coalesce(NEW.quantity, 0) >= 0 OR coalesce(NEW.charge, 0) < 0 OR coalesce(NEW.charge, 0) > sold_price THEN
            RAISE EXCEPTION 'Install work taken back has a quantity below zero and a charge from 0 to what was charged.'
                USING ERRCODE = 'integrity_constraint_violation';
        END IF;
    END IF;
    IF taken - NEW.quantity > sold_quantity THEN
        RAISE EXCEPTION 'That would take back more than was sold on the original ticket.'
            USING ERRCODE = 'integrity_constraint_violation';
    END IF;
    RETURN NEW;
END $$;

CREATE TRIGGER salesitem_return_limit BEFORE INSERT OR UPDATE ON salesitem
    FOR EACH ROW WHEN (NEW.returnof IS NOT NULL) EXECUTE FUNCTION check_return_line();
CREATE TRIGGER saleslabor_return_limit BEFORE INSERT OR UPDATE ON saleslabor
    FOR EACH ROW WHEN (NEW.returnof IS NOT NULL) EXECUTE FUNCTION check_return_line();

-- Available: the quantity on hand less the units on the equipment lines of open tickets that
-- carry the same part number; an estimate holds none, nor do units a return is taking back.
DROP VIEW IF EXISTS vw_product_available;
CREATE VIEW vw_product_available AS
SELECT p.id, p.category, p.partnumber AS PartNumber, p.barcode, p.modelnumber, p.description,
       p.msrp, p.price AS Price, p.cost, p.gm, p.qoh AS QOH,
       COALESCE(p.qoh, 0) - COALESCE(o.units, 0) AS Available
FROM product p
LEFT JOIN (SELECT si.partnumber, SUM(COALESCE(si.quantity, 0)) AS units
           FROM salesitem si
           JOIN sales s ON s.id = si.salesid
           WHERE upper(trim(s.status)) = 'OPEN' AND s.kind <> 'estimate' AND si.returnof IS NULL
           GROUP BY si.partnumber) o ON o.partnumber = p.partnumber;

-- The install schedule: a ticket or estimate booked for a day, a start (minutes after midnight),
-- a duration, a bay and a technician, with the car's progress.
CREATE TABLE appointment (
    id bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    ticket bigint NOT NULL REFERENCES sales (id) ON DELETE CASCADE,
    day date NOT NULL,
    start integer NOT NULL CONSTRAINT appointment_start_range CHECK (start BETWEEN 0 AND 1439),
    minutes integer NOT NULL CONSTRAINT appointment_minutes_range CHECK (minutes BETWEEN 5 AND 1440),
    bay varchar(50) NOT NULL CONSTRAINT appointment_bay_given CHECK (bay <> ''),
    technician varchar(50),
    status varchar(10) NOT NULL DEFAULT 'booked'
        CONSTRAINT appointment_status CHECK (status IN ('booked', 'arrived', 'in bay', 'done', 'picked up'))
);
CREATE INDEX appointment_day ON appointment (day, start);
CREATE INDEX appointment_ticket ON appointment (ticket);
