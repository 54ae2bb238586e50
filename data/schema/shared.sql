-- The parts of the shop database both back ends write the same way: the state list, the
-- indexes that need no dialect and the stock view. Run after the back end's own file.

INSERT INTO State (code) VALUES
    ('AK'),
    ('AL'),
    ('AR'),
    ('AZ'),
    ('CA'),
    ('CO'),
    ('CT'),
    ('DC'),
    ('DE'),
    ('FL'),
    ('GA'),
    ('HI'),
    ('IA'),
    ('ID'),
    ('IL'),
    ('IN'),
    ('KS'),
    ('KY'),
    ('LA'),
    ('MA'),
    ('MD'),
    ('ME'),
    ('MI'),
    ('MN'),
    ('MO'),
    ('MS'),
    ('MT'),
    ('NC'),
    ('ND'),
    ('NE'),
    ('NH'),
    ('NJ'),
    ('NM'),
    ('NV'),
    ('NY'),
    ('OH'),
    ('OK'),
    ('OR'),
    ('PA'),
    ('RI'),
    ('SC'),
    ('SD'),
    ('TN'),
    ('TX'),
    ('UT'),
    ('VA'),
    ('VT'),
    ('WA'),
    ('WI'),
    ('WV'),
    ('WY');

CREATE INDEX sales_customerid ON sales (customerid);
CREATE INDEX salesitem_salesid ON salesitem (salesid);
CREATE INDEX salesitem_partnumber ON salesitem (partnumber);
CREATE INDEX saleslabor_salesid ON saleslabor (salesid);
CREATE INDEX payment_salesid ON payment (salesid);
CREATE INDEX product_barcode ON product (barcode);
CREATE INDEX product_partnumber ON product (partnumber);


-- Available: the quantity on hand less the units on the equipment lines of open tickets that
-- carry the same part number.
CREATE VIEW vw_product_available AS
SELECT p.id, p.category, p.partnumber AS PartNumber, p.barcode, p.modelnumber, p.description,
       p.msrp, p.price AS Price, p.cost, p.gm, p.qoh AS QOH,
       COALESCE(p.qoh, 0) - COALESCE(o.units, 0) AS Available
FROM product p
LEFT JOIN (SELECT si.partnumber, SUM(COALESCE(si.quantity, 0)) AS units
           FROM salesitem si
           JOIN sales s ON s.id = si.salesid
           WHERE upper(trim(s.status)) = 'OPEN'
           GROUP BY si.partnumber) o ON o.partnumber = p.partnumber;
