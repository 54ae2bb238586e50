-- Upgrade step 8: the shop's clerks and what each role may do. A clerk's PIN or password is
-- kept only as an Argon2id hash; wrong tries lock the name for a while.
CREATE TABLE clerk (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL CONSTRAINT len_clerk_name CHECK (length(name) BETWEEN 1 AND 50),
    role TEXT NOT NULL CONSTRAINT one_clerk_role CHECK (role IN ('owner', 'manager', 'clerk')),
    secret TEXT NOT NULL,
    failures INTEGER NOT NULL DEFAULT 0,
    lockeduntil INTEGER NOT NULL DEFAULT 0,
    removed INTEGER NOT NULL DEFAULT 0
);

CREATE UNIQUE INDEX clerk_name ON clerk (name COLLATE NOCASE) WHERE removed = 0;

CREATE TABLE rolepermission (
    role TEXT NOT NULL,
    permission TEXT NOT NULL,
    PRIMARY KEY (role, permission)
);

-- What each role may do at first; the owner changes it in the clerks window.
INSERT INTO rolepermission (role, permission) VALUES
    ('owner', 'remove-open-ticket'),
    ('owner', 'finalize'),
    ('owner', 'returns'),
    ('owner', 'price-below-cost'),
    ('owner', 'edit-products'),
    ('owner', 'adjust-stock'),
    ('owner', 'receive-stock'),
    ('owner', 'shop-settings'),
    ('owner', 'day-report'),
    ('owner', 'import'),
    ('owner', 'back-up'),
    ('owner', 'restore'),
    ('owner', 'manage-clerks'),
    ('manager', 'remove-open-ticket'),
    ('manager', 'finalize'),
    ('manager', 'returns'),
    ('manager', 'price-below-cost'),
    ('manager', 'edit-products'),
    ('manager', 'adjust-stock'),
    ('manager', 'receive-stock'),
    ('manager', 'day-report'),
    ('manager', 'import'),
    ('manager', 'back-up'),
    ('clerk', 'finalize'),
    ('clerk', 'receive-stock');

-- Who opened each ticket and who finalized it, by name as the ticket shows them.
ALTER TABLE sales ADD COLUMN openedby TEXT CONSTRAINT len_sales_openedby CHECK (length(openedby) <= 50);
ALTER TABLE sales ADD COLUMN finalizedby TEXT CONSTRAINT len_sales_finalizedby CHECK (length(finalizedby) <= 50);

-- The audit trail: who did what, approved by whom, at which workstation and when. Rows are only
-- ever added.
CREATE TABLE audit (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')),
    clerk TEXT,
    approvedby TEXT,
    workstation TEXT,
    action TEXT NOT NULL,
    ticket INTEGER,
    product INTEGER,
    oldvalue TEXT,
    newvalue TEXT
);

CREATE INDEX audit_at ON audit (at);

CREATE TRIGGER audit_no_update BEFORE UPDATE ON audit BEGIN SELECT RAISE(ABORT, 'The audit trail cannot be changed.'); END;

CREATE TRIGGER audit_no_delete BEFORE DELETE ON audit BEGIN SELECT RAISE(ABORT, 'The audit trail cannot be changed.'); END;
