-- The shop database for the embedded SQLite file. Written for the program's --init-db step.

-- The schema version: this file makes version 1, and the numbered upgrade steps beside it
-- bring a database from there to the version the program writes.

CREATE TABLE schema_version (
    version INTEGER NOT NULL
);

INSERT INTO schema_version (version) VALUES (1);

CREATE TABLE customer (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    firstname TEXT CONSTRAINT len_customer_firstname CHECK (length(firstname) <= 50),
    lastname TEXT CONSTRAINT len_customer_lastname CHECK (length(lastname) <= 50),
    phone1 TEXT CONSTRAINT len_customer_phone1 CHECK (length(phone1) <= 10),
    phone2 TEXT CONSTRAINT len_customer_phone2 CHECK (length(phone2) <= 10),
    phone3 TEXT CONSTRAINT len_customer_phone3 CHECK (length(phone3) <= 10),
    address1 TEXT CONSTRAINT len_customer_address1 CHECK (length(address1) <= 50),
    address2 TEXT CONSTRAINT len_customer_address2 CHECK (length(address2) <= 50),
    city TEXT CONSTRAINT len_customer_city CHECK (length(city) <= 50),
    state TEXT CONSTRAINT len_customer_state CHECK (length(state) <= 2),
    zipcode TEXT CONSTRAINT len_customer_zipcode CHECK (length(zipcode) <= 10),
    email TEXT CONSTRAINT len_customer_email CHECK (length(email) <= 100),
    PreferPhone INTEGER CONSTRAINT num_customer_PreferPhone CHECK (typeof(PreferPhone) IN ('integer', 'null'))
);

CREATE TABLE sales (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    customerid INTEGER NOT NULL REFERENCES customer (id),
    saledate TEXT DEFAULT (datetime('now', 'localtime')),
    status TEXT CONSTRAINT len_sales_status CHECK (length(status) <= 10) DEFAULT 'Open',
    year TEXT CONSTRAINT len_sales_year CHECK (length(year) <= 4),
    make TEXT CONSTRAINT len_sales_make CHECK (length(make) <= 20),
    model TEXT CONSTRAINT len_sales_model CHECK (length(model) <= 30),
    note TEXT
);

CREATE TABLE salesitem (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    salesid INTEGER NOT NULL REFERENCES sales (id) ON DELETE CASCADE,
    partnumber TEXT CONSTRAINT len_salesitem_partnumber CHECK (length(partnumber) <= 30),
    barcode TEXT CONSTRAINT len_salesitem_barcode CHECK (length(barcode) <= 20),
    modelnumber TEXT CONSTRAINT len_salesitem_modelnumber CHECK (length(modelnumber) <= 50),
    description TEXT CONSTRAINT len_salesitem_description CHECK (length(description) <= 255),
    price NUMERIC CONSTRAINT num_salesitem_price CHECK (typeof(price) IN ('integer', 'real', 'null')),
    quantity INTEGER DEFAULT 1 CONSTRAINT num_salesitem_quantity CHECK (typeof(quantity) IN ('integer', 'null')),
    note TEXT CONSTRAINT len_salesitem_note CHECK (length(note) <= 255)
);

CREATE TABLE saleslabor (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    salesid INTEGER NOT NULL REFERENCES sales (id) ON DELETE CASCADE,
    description TEXT CONSTRAINT len_saleslabor_description CHECK (length(description) <= 255),
    charge NUMERIC CONSTRAINT num_saleslabor_charge CHECK (typeof(charge) IN ('integer', 'real', 'null')),
    quantity INTEGER DEFAULT 1 CONSTRAINT num_saleslabor_quantity CHECK (typeof(quantity) IN ('integer', 'null')),
    note TEXT CONSTRAINT len_saleslabor_note CHECK (length(note) <= 255)
);

CREATE TABLE payment (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    salesid INTEGER NOT NULL REFERENCES sales (id) ON DELETE CASCADE,
    description TEXT CONSTRAINT len_payment_description CHECK (length(description) <= 20),
    amount NUMERIC CONSTRAINT num_payment_amount CHECK (typeof(amount) IN ('integer', 'real', 'null'))
);

CREATE TABLE product (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    category TEXT CONSTRAINT len_product_category CHECK (length(category) <= 50),
    description TEXT CONSTRAINT len_product_description CHECK (length(description) <= 255),
    partnumber TEXT CONSTRAINT len_product_partnumber CHECK (length(partnumber) <= 30),
    barcode TEXT CONSTRAINT len_product_barcode CHECK (length(barcode) <= 20),
    modelnumber TEXT CONSTRAINT len_product_modelnumber CHECK (length(modelnumber) <= 50),
    msrp NUMERIC CONSTRAINT num_product_msrp CHECK (typeof(msrp) IN ('integer', 'real', 'null')),
    price NUMERIC CONSTRAINT num_product_price CHECK (typeof(price) IN ('integer', 'real', 'null')),
    cost NUMERIC CONSTRAINT num_product_cost CHECK (typeof(cost) IN ('integer', 'real', 'null')),
    gm NUMERIC CONSTRAINT num_product_gm CHECK (typeof(gm) IN ('integer', 'real', 'null')),
    qoh INTEGER DEFAULT 0 CONSTRAINT num_product_qoh CHECK (typeof(qoh) IN ('integer', 'null'))
);

CREATE TABLE labor (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    Category TEXT CONSTRAINT len_labor_Category CHECK (length(Category) <= 50),
    description TEXT CONSTRAINT len_labor_description CHECK (length(description) <= 255),
    OURS NUMERIC CONSTRAINT num_labor_OURS CHECK (typeof(OURS) IN ('integer', 'real', 'null')),
    COG NUMERIC CONSTRAINT num_labor_COG CHECK (typeof(COG) IN ('integer', 'real', 'null'))
);

CREATE TABLE State (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    code TEXT CONSTRAINT len_State_code CHECK (length(code) <= 2)
);

CREATE INDEX customer_lastname ON customer (lastname COLLATE NOCASE);
CREATE INDEX customer_firstname ON customer (firstname COLLATE NOCASE);
CREATE INDEX customer_phone1 ON customer (phone1 COLLATE NOCASE);
