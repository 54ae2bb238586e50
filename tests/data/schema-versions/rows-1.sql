-- The rows a shop of schema version 1 kept: two customers, three products, two install tasks,
-- a finalized ticket and an open one with their lines and payments.
INSERT INTO customer (firstname, lastname, phone1, phone2, address1, city, state, zipcode, email, PreferPhone)
VALUES ('Ana', 'Ruiz', '5125550101', '5125550102', '12 Oak St', 'Austin', 'TX', '78701', 'ana@example.com', 1),
       ('Bo', 'Lee', '2145550177', NULL, '88 Elm Ave', 'Dallas', 'TX', '75201', NULL, 2);
INSERT INTO product (category, description, partnumber, barcode, modelnumber, msrp, price, cost, gm, qoh)
VALUES ('Audio', 'Single-DIN CD receiver', 'R-1', '072541002102', 'KD-R690S', 149.99, 129.99, 80.00, 38.46, 7),
       ('Audio', '6.5in coaxial speakers (pair)', 'S-65', '043782006525', 'CS-65', 89.99, 79.99, 40.00, 49.99, 12),
       ('Remote start', 'Two-way remote starter', 'RS-2', NULL, 'RS-2W', 299.00, 249.00, 150.00, 39.76, 0);
INSERT INTO labor (Category, description, OURS, COG)
VALUES ('Audio', 'Install receiver', 75.00, 20.00),
       ('Remote start', 'Install remote starter', 199.00, 60.00);
INSERT INTO sales (customerid, saledate, status, year, make, model, note)
VALUES ((SELECT min(id) FROM customer), '2026-11-20 10:15:00', 'Close', '2015', 'Ford', 'F-150', 'Paid in full'),
       ((SELECT max(id) FROM customer), '2026-11-21 14:30:00', 'Open', '2019', 'Honda', 'Civic', NULL);
INSERT INTO salesitem (salesid, partnumber, barcode, modelnumber, description, price, quantity, note)
VALUES ((SELECT min(id) FROM sales), 'R-1', '072541002102', 'KD-R690S', 'Single-DIN CD receiver', 129.99, 1, NULL),
       ((SELECT min(id) FROM sales), 'S-65', '043782006525', 'CS-65', '6.5in coaxial speakers (pair)', 79.99, 2, 'front doors'),
       ((SELECT max(id) FROM sales), 'RS-2', NULL, 'RS-2W', 'Two-way remote starter', 249.00, 1, NULL);
INSERT INTO saleslabor (salesid, description, charge, quantity, note)
VALUES ((SELECT min(id) FROM sales), 'Install receiver', 75.00, 1, NULL),
       ((SELECT max(id) FROM sales), 'Install remote starter', 199.00, 1, 'push-button ignition');
INSERT INTO payment (salesid, description, amount)
VALUES ((SELECT min(id) FROM sales), 'Visa', 300.00),
       ((SELECT min(id) FROM sales), 'Cash', 99.11);
