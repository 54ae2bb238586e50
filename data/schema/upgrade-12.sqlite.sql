-- Upgrade step 12: returns and estimates. A ticket is a sale, a return or an estimate; a return
-- names the ticket it takes back from, and each line it takes back names the line it was sold on
-- (and, for equipment, whether it goes back on the shelf). A ticket from before this step is a
-- sale.
ALTER TABLE sales ADD COLUMN kind TEXT NOT NULL DEFAULT 'sale' CONSTRAINT one_sales_kind CHECK (kind IN ('sale', 'return', 'estimate'));
ALTER TABLE sales ADD COLUMN originalid INTEGER REFERENCES sales (id);
-- An estimate is valid until a day; the ticket made from it names it.
ALTER TABLE sales ADD COLUMN validuntil TEXT CONSTRAINT len_sales_validuntil CHECK (validuntil IS NULL OR length(validuntil) = 10);
ALTER TABLE sales ADD COLUMN estimateid INTEGER REFERENCES sales (id);
CREATE INDEX sales_estimateid ON sales (estimateid);

-- Install work's estimated time, in minutes, on the price list and on the lines it went on.
ALTER TABLE labor ADD COLUMN minutes INTEGER CONSTRAINT num_labor_minutes CHECK (minutes IS NULL OR (typeof(minutes) = 'integer' AND minutes BETWEEN 0 AND 10000));
ALTER TABLE saleslabor ADD COLUMN minutes INTEGER CONSTRAINT num_saleslabor_minutes CHECK (minutes IS NULL OR (typeof(minutes) = 'integer' AND minutes BETWEEN 0 AND 10000));
CREATE INDEX sales_originalid ON sales (originalid);

ALTER TABLE salesitem ADD COLUMN returnof INTEGER REFERENCES salesitem (id);
ALTER TABLE salesitem ADD COLUMN restock INTEGER CONSTRAINT num_salesitem_restock CHECK (restock IS NULL OR restock IN (0, 1));
CREATE INDEX salesitem_returnof ON salesitem (returnof);

ALTER TABLE saleslabor ADD COLUMN returnof INTEGER REFERENCES saleslabor (id);
CREATE INDEX saleslabor_returnof ON saleslabor (returnof);

-- What comes back is taken from what was sold: a line taken back has a quantity below zero, at
-- the price it was sold for (install work at most its charge), and all the returns of a line
-- together never take back more than was sold. An embedded file has one writer at a time, so
-- two workstations' returns are counted one after the other.
CREATE TRIGGER salesitem_return_limit_insert BEFORE INSERT ON salesitem WHEN NEW.returnof IS NOT NULL BEGIN SELECT RAISE(ABORT, 'A line taken back has a quantity below zero, at the price it was sold for.') WHERE coalesce(NEW.quantity, 0) >= 0 OR NEW.price IS NOT (SELECT price FROM salesitem WHERE id = NEW.returnof); SELECT RAISE(ABORT, 'That would take back more than was sold on the original ticket.') WHERE -NEW.quantity + (SELECT coalesce(sum(-quantity), 0) FROM salesitem WHERE returnof = NEW.returnof) > (SELECT coalesce(quantity, 0) FROM salesitem WHERE id = NEW.returnof); END;
CREATE TRIGGER salesitem_return_limit_update BEFORE UPDATE OF quantity, price, returnof ON salesitem WHEN NEW.returnof IS NOT NULL BEGIN SELECT RAISE(ABORT, 'A line taken back has a quantity below zero, at the price it was sold for.') WHERE coalesce(NEW.quantity, 0) >= 0 OR NEW.price IS NOT (SELECT price FROM salesitem WHERE id = NEW.returnof); SELECT RAISE(ABORT, 'That would take back more than was sold on the original ticket.') WHERE -NEW.quantity + (SELECT coalesce(sum(-quantity), 0) FROM salesitem WHERE returnof = NEW.returnof AND id <> OLD.id) > (SELECT coalesce(quantity, 0) FROM salesitem WHERE id = NEW.returnof); END;
CREATE TRIGGER saleslabor_return_limit_insert BEFORE INSERT ON saleslabor WHEN NEW.returnof IS NOT NULL BEGIN SELECT RAISE(ABORT, 'Install work taken back has a quantity below zero and a charge from 0 to what was charged.') WHERE coalesce(NEW.quantity, 0) >= 0 OR coalesce(NEW.charge, 0) < 0 OR coalesce(NEW.charge, 0) > (SELECT coalesce(charge, 0) FROM saleslabor WHERE id = NEW.returnof); SELECT RAISE(ABORT, 'That would take back more than was sold on the original ticket.') WHERE -NEW.quantity + (SELECT coalesce(sum(-quantity), 0) FROM saleslabor WHERE returnof = NEW.returnof) > (SELECT coalesce(quantity, 0) FROM saleslabor WHERE id = NEW.returnof); END;
CREATE TRIGGER saleslabor_return_limit_update BEFORE UPDATE OF quantity, charge, returnof ON saleslabor WHEN NEW.returnof IS NOT NULL BEGIN SELECT RAISE(ABORT, 'Install work taken back has a quantity below zero and a charge from 0 to what was charged.') WHERE coalesce(NEW.quantity, 0) >= 0 OR coalesce(NEW.charge, 0) < 0 OR coalesce(NEW.charge, 0) > (SELECT coalesce(charge, 0) FROM saleslabor WHERE id = NEW.returnof); SELECT RAISE(ABORT, 'That would take back more than was sold on the original ticket.') WHERE -NEW.quantity + (SELECT coalesce(sum(-quantity), 0) FROM saleslabor WHERE returnof = NEW.returnof AND id <> OLD.id) > (SELECT coalesce(quantity, 0) FROM saleslabor WHERE id = NEW.returnof); END;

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
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ticket INTEGER NOT NULL REFERENCES sales (id) ON DELETE CASCADE,
    day TEXT NOT NULL CONSTRAINT len_appointment_day CHECK (length(day) = 10),
    start INTEGER NOT NULL CONSTRAINT num_appointment_start CHECK (typeof(start) = 'integer' AND start BETWEEN 0 AND 1439),
    minutes INTEGER NOT NULL CONSTRAINT num_appointment_minutes CHECK (typeof(minutes) = 'integer' AND minutes BETWEEN 5 AND 1440),
    bay TEXT NOT NULL CONSTRAINT len_appointment_bay CHECK (length(bay) BETWEEN 1 AND 50),
    technician TEXT CONSTRAINT len_appointment_technician CHECK (length(technician) <= 50),
    status TEXT NOT NULL DEFAULT 'booked' CONSTRAINT one_appointment_status CHECK (status IN ('booked', 'arrived', 'in bay', 'done', 'picked up'))
);
CREATE INDEX appointment_day ON appointment (day, start);
CREATE INDEX appointment_ticket ON appointment (ticket);
