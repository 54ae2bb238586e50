-- Upgrade step 2: the shop's own settings, kept in the database so that every workstation
-- prints the same invoice.
CREATE TABLE shopsetting (
    name varchar(50) PRIMARY KEY,
    value varchar(255)
);

INSERT INTO shopsetting (name, value) VALUES ('TaxRate', '8.25');
