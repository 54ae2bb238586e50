-- Version 12 kept estimates, returns, install times and the schedule.
UPDATE labor SET minutes = 60 WHERE description = 'Install receiver';
INSERT INTO sales (customerid, saledate, status, year, make, model, kind, validuntil)
VALUES ((SELECT max(id) FROM customer), '2026-11-22 09:00:00', 'Open', '2021', 'Toyota', 'Tacoma', 'estimate', '2026-12-22');
INSERT INTO saleslabor (salesid, description, charge, quantity, minutes)
VALUES ((SELECT max(id) FROM sales), 'Install receiver', 75.00, 1, 60);
INSERT INTO appointment (ticket, day, start, minutes, bay, technician, status)
VALUES ((SELECT min(id) FROM sales WHERE status = 'Open' AND kind = 'sale'), '2026-11-23', 540, 120, 'Bay 1', 'Tom', 'booked'),
       ((SELECT max(id) FROM sales), '2026-11-24', 600, 60, 'Bay 2', NULL, 'booked');
INSERT INTO sales (customerid, saledate, status, kind, originalid, openedby)
VALUES ((SELECT min(id) FROM customer), '2026-11-25 11:00:00', 'Open', 'return',
        (SELECT min(id) FROM sales), 'Carla Clerk');
INSERT INTO salesitem (salesid, partnumber, description, price, quantity, returnof, restock)
VALUES ((SELECT max(id) FROM sales), 'R-1', 'Single-DIN CD receiver', 129.99, -1,
        (SELECT min(id) FROM salesitem), 1);
