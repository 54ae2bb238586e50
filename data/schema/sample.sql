-- A small sample shop: products with UPC codes, an install price list and a few customers.

INSERT INTO product (category, description, partnumber, barcode, modelnumber, msrp, price, cost, gm, qoh) VALUES
    ('Car Audio', 'Single-DIN CD receiver with Bluetooth', 'CDR-2100', '072541002102', 'KD-R690S', 129.99, 99.95, 62.40, 37.6, 4),
    ('Car Audio', 'Double-DIN 6.8in touchscreen receiver', 'DDR-6800', '072541006803', 'DMX-4707S', 349.99, 279.95, 181.00, 35.3, 12),
    ('Speakers', '6.5in two-way coaxial speakers (pair)', 'SPK-6520', '043782006525', 'TS-G1620F', 89.99, 59.99, 31.20, 48.0, 12),
    ('Speakers', '6x9in three-way speakers (pair)', 'SPK-6930', '043782006938', 'TS-A6960F', 129.99, 89.99, 47.50, 47.2, 11),
    ('Amplifiers', '4-channel 400W amplifier', 'AMP-4400', '061304004408', 'R400-4D', 299.99, 229.99, 138.00, 40.0, 4),
    ('Amplifiers', 'Mono subwoofer amplifier 500W', 'AMP-1500', '061304001506', 'R500X1D', 279.99, 199.99, 120.00, 40.0, 4),
    ('Subwoofers', '12in dual 4-ohm subwoofer', 'SUB-1240', '061304012403', 'R2D4-12', 149.99, 109.99, 61.00, 44.5, 9),
    ('Installation Parts', '4-gauge amplifier wiring kit', 'WK-0400', '081173004002', 'AK4', 79.99, 49.99, 18.75, 62.5, 13),
    ('Installation Parts', 'Dash kit for single-DIN radio', 'DK-9500', '081173095000', '99-7500', 24.99, 19.99, 7.10, 64.5, 15),
    ('Installation Parts', 'Wiring harness adapter', 'WH-7001', '081173070014', '70-1761', 19.99, 14.99, 4.80, 68.0, 6),
    ('Remote Start', 'Two-way remote start system', 'RS-5706', '093748057061', '5706V', 399.99, 299.99, 165.00, 45.0, 9),
    ('Security', 'Vehicle security system with shock sensor', 'SEC-3100', '093748031009', '3105V', 199.99, 149.99, 82.00, 45.3, 9),
    ('Cameras', 'Backup camera, license plate mount', 'CAM-0100', '072541001006', 'CAM-100', 59.99, 44.99, 19.90, 55.8, 7),
    ('Dash Cameras', '1080p dash camera with GPS', 'DC-1080', '072541010800', 'DRV-A301W', 149.99, 119.99, 71.00, 40.8, 5);

INSERT INTO labor (Category, description, OURS, COG) VALUES
    ('Audio', 'Install single-DIN or double-DIN receiver', 75.00, 60.00),
    ('Audio', 'Install door speakers (pair)', 60.00, 45.00),
    ('Audio', 'Install amplifier with wiring kit', 150.00, 120.00),
    ('Audio', 'Install subwoofer and enclosure', 90.00, 70.00),
    ('Security', 'Install remote start system', 175.00, 140.00),
    ('Security', 'Install vehicle security system', 150.00, 125.00),
    ('Video', 'Install backup camera', 120.00, 95.00),
    ('Video', 'Install dash camera, hard-wired', 80.00, 65.00);

INSERT INTO customer (firstname, lastname, phone1, phone2, phone3, address1, address2, city, state, zipcode, email, PreferPhone) VALUES
    ('Maria', 'Garcia', '5125550142', '5125550199', '', '1405 Oak Hollow Dr', '', 'Austin', 'TX', '78704', 'maria.garcia@example.com', 0),
    ('James', 'O''Neill', '2145550178', '', '2145550110', '88 Commerce St', 'Apt 4B', 'Dallas', 'TX', '75202', 'jim.oneill@example.com', 2),
    ('Tanya', 'Nguyen', '7135550133', '7135550160', '', '2210 Westheimer Rd', '', 'Houston', 'TX', '77098', '', 1),
    ('Robert', 'Miller', '2105550127', '', '', '503 Mission Rd', '', 'San Antonio', 'TX', '78210', 'rmiller@example.com', 0),
    ('Lena', 'Schultz', '8305550191', '', '8305550155', '17 Main St', '', 'Fredericksburg', 'TX', '78624', '', 2);

DELETE FROM shopsetting WHERE name IN ('ShopName', 'AddressLine', 'CityLine', 'PhoneLine', 'LogoFile',
                                      'PaperSize', 'DemoShop');

-- An Austin shop prints on Letter, whatever the workstation that made it speaks.
INSERT INTO shopsetting (name, value) VALUES
    ('PaperSize', 'Letter'),
    ('ShopName', 'Quillbay Demo Car Audio'),
    ('AddressLine', '1200 Congress Ave'),
    ('CityLine', 'Austin, TX 78701'),
    ('PhoneLine', '(512) 555-0100'),
    -- The sign-in window names the demo owner and PIN.
    ('DemoShop', '1');

-- Each install task's estimated time.
UPDATE labor SET minutes = CASE
    WHEN description LIKE '%receiver%' THEN 60
    WHEN description LIKE '%speakers%' THEN 45
    WHEN description LIKE '%amplifier%' THEN 150
    WHEN description LIKE '%subwoofer%' THEN 60
    WHEN description LIKE '%remote start%' THEN 180
    WHEN description LIKE '%security%' THEN 150
    WHEN description LIKE '%backup camera%' THEN 120
    ELSE 75 END;

-- Two suppliers, the products' reorder points, and one order on its way.
INSERT INTO supplier (name, account, phone, email, leaddays) VALUES
    ('Coastline Audio Distribution', 'QB-20417', '(512) 555-0140', 'orders@coastline.example', 5),
    ('Metro Install Supply', 'M-8812', '(512) 555-0177', 'sales@metroinstall.example', 2);

UPDATE product SET supplierid = (SELECT id FROM supplier WHERE name = 'Coastline Audio Distribution'), reorderpoint = 4, reorderqty = 6
    WHERE category IN ('Car Audio', 'Speakers', 'Amplifiers', 'Subwoofers', 'Cameras', 'Dash Cameras');
UPDATE product SET supplierid = (SELECT id FROM supplier WHERE name = 'Metro Install Supply'), reorderpoint = 8, reorderqty = 20
    WHERE category IN ('Installation Parts', 'Remote Start', 'Security');

INSERT INTO purchaseorder (supplierid, clerk, note)
    SELECT id, 'Olivia Owner', 'Wiring kits and harnesses for the spring installs' FROM supplier WHERE name = 'Metro Install Supply';
INSERT INTO purchaseorderline (purchaseorderid, productid, ordered, cost)
    SELECT (SELECT max(id) FROM purchaseorder), id, 20, cost FROM product WHERE partnumber IN ('WK-0400', 'WH-7001') ORDER BY partnumber DESC;
