-- Version 10 kept the stock ledger.
INSERT INTO stockmove (product, change, reason, clerk, workstation, note)
VALUES ((SELECT min(id) FROM product), 3, 'received', 'Olivia Owner', 'counter-1', NULL),
       ((SELECT min(id) FROM product), -1, 'damaged', 'Carla Clerk', 'counter-2', 'cracked face');
