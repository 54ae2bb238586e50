-- Version 11 kept suppliers and purchase orders.
INSERT INTO supplier (name, account, phone, email, leaddays)
VALUES ('Coast Distributing', 'A-100', '8005550100', 'orders@coast.example', 5);
UPDATE product SET supplierid = (SELECT min(id) FROM supplier), reorderpoint = 4, reorderqty = 6
WHERE partnumber = 'R-1';
INSERT INTO purchaseorder (supplierid, kind, status, clerk, note)
VALUES ((SELECT min(id) FROM supplier), 'order', 'open', 'Olivia Owner', 'before the holidays');
INSERT INTO purchaseorderline (purchaseorderid, productid, ordered, received, cost)
VALUES ((SELECT min(id) FROM purchaseorder), (SELECT min(id) FROM product), 6, 2, 80.00);
