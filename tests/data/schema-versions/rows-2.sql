-- Version 2 kept the shop's settings.
UPDATE shopsetting SET value = '8.25' WHERE name = 'TaxRate';
INSERT INTO shopsetting (name, value) VALUES ('ShopName', 'Fixture Car Audio'), ('PaperSize', 'Letter');
