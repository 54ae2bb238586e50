-- Upgrade step 11: suppliers, and what each product is ordered from them by: its supplier, the
-- available quantity at which it is ordered again, and how many are ordered then.
CREATE TABLE supplier (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL CONSTRAINT len_supplier_name CHECK (length(name) <= 100 AND trim(name) <> ''),
    account TEXT CONSTRAINT len_supplier_account CHECK (length(account) <= 50),
    phone TEXT CONSTRAINT len_supplier_phone CHECK (length(phone) <= 30),
    email TEXT CONSTRAINT len_supplier_email CHECK (length(email) <= 100),
    leaddays INTEGER CONSTRAINT num_supplier_leaddays CHECK (leaddays IS NULL OR (typeof(leaddays) = 'integer' AND leaddays BETWEEN 0 AND 365))
);

CREATE UNIQUE INDEX supplier_name ON supplier (lower(trim(name)));

ALTER TABLE product ADD COLUMN supplierid INTEGER REFERENCES supplier (id) ON DELETE SET NULL;
ALTER TABLE product ADD COLUMN reorderpoint INTEGER CONSTRAINT num_product_reorderpoint CHECK (reorderpoint IS NULL OR typeof(reorderpoint) = 'integer');
ALTER TABLE product ADD COLUMN reorderqty INTEGER CONSTRAINT num_product_reorderqty CHECK (reorderqty IS NULL OR (typeof(reorderqty) = 'integer' AND reorderqty >= 0));

CREATE INDEX product_supplierid ON product (supplierid);

-- A purchase order is open until every line is received, or it is closed by hand. A walk-in
-- delivery is an order made as the goods arrive, its lines all received, none ordered.
CREATE TABLE purchaseorder (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    supplierid INTEGER REFERENCES supplier (id) ON DELETE SET NULL,
    kind TEXT NOT NULL DEFAULT 'order' CONSTRAINT one_purchaseorder_kind CHECK (kind IN ('order', 'walk-in')),
    status TEXT NOT NULL DEFAULT 'open' CONSTRAINT one_purchaseorder_status CHECK (status IN ('open', 'received')),
    made TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')),
    clerk TEXT,
    received TEXT,
    note TEXT CONSTRAINT len_purchaseorder_note CHECK (length(note) <= 255)
);

CREATE INDEX purchaseorder_status ON purchaseorder (status, id);

CREATE TABLE purchaseorderline (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    purchaseorderid INTEGER NOT NULL REFERENCES purchaseorder (id) ON DELETE CASCADE,
    productid INTEGER NOT NULL REFERENCES product (id) ON DELETE CASCADE,
    ordered INTEGER NOT NULL CONSTRAINT num_purchaseorderline_ordered CHECK (typeof(ordered) = 'integer' AND ordered >= 0),
    received INTEGER NOT NULL DEFAULT 0 CONSTRAINT num_purchaseorderline_received CHECK (typeof(received) = 'integer' AND received >= 0),
    cost NUMERIC CONSTRAINT num_purchaseorderline_cost CHECK (typeof(cost) IN ('integer', 'real', 'null'))
);

CREATE INDEX purchaseorderline_order ON purchaseorderline (purchaseorderid, id);
CREATE INDEX purchaseorderline_product ON purchaseorderline (productid);
