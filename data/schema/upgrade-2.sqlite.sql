-- Upgrade step 2: the shop's own settings, kept in the database so that every workstation
-- prints the same invoice.
CREATE TABLE shopsetting (
    name TEXT PRIMARY KEY CONSTRAINT len_shopsetting_name CHECK (length(name) <= 50),
    value TEXT CONSTRAINT len_shopsetting_value CHECK (length(value) <= 255)
);

INSERT INTO shopsetting (name, value) VALUES ('TaxRate', '8.25');
