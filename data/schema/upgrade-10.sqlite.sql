-- Upgrade step 10: the stock ledger. Every change of a product's quantity on hand is one row,
-- with its reason; the quantity on hand is what the product's rows add up to. The ledger starts
-- from today's quantities, one opening balance per product.
CREATE TABLE stockmove (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')),
    clerk TEXT,
    workstation TEXT,
    product INTEGER NOT NULL REFERENCES product (id) ON DELETE CASCADE,
    change INTEGER NOT NULL CONSTRAINT num_stockmove_change CHECK (typeof(change) = 'integer'),
    reason TEXT NOT NULL CONSTRAINT one_stockmove_reason CHECK (reason IN ('opening balance', 'sale', 'return', 'received', 'count', 'damaged', 'correction', 'import')),
    ticket INTEGER,
    purchaseorder INTEGER,
    note TEXT CONSTRAINT len_stockmove_note CHECK (length(note) <= 255)
);

CREATE INDEX stockmove_product ON stockmove (product, id);

INSERT INTO stockmove (product, change, reason) SELECT id, coalesce(qoh, 0), 'opening balance' FROM product;

-- A movement moves the quantity on hand with it; an opening balance records the quantity the
-- product already has.
CREATE TRIGGER stockmove_onhand AFTER INSERT ON stockmove WHEN NEW.reason <> 'opening balance' BEGIN UPDATE product SET qoh = coalesce(qoh, 0) + NEW.change WHERE id = NEW.product; END;

-- A new product's ledger starts with the quantity it is added with.
CREATE TRIGGER product_opening_balance AFTER INSERT ON product BEGIN INSERT INTO stockmove (product, change, reason, clerk, workstation) VALUES (NEW.id, coalesce(NEW.qoh, 0), 'opening balance', audit_actor('clerk'), audit_actor('workstation')); END;
