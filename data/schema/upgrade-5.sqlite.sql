-- Upgrade step 5: the customer list can be ordered by any of its columns without sorting the
-- whole table: each order (letter case ignored, a missing text as an empty one, then the id)
-- has its index, walked a page at a time.
CREATE INDEX customer_lastname_order ON customer (coalesce(lastname, '') COLLATE NOCASE, id);
CREATE INDEX customer_firstname_order ON customer (coalesce(firstname, '') COLLATE NOCASE, id);
CREATE INDEX customer_phone1_order ON customer (coalesce(phone1, '') COLLATE NOCASE, id);
CREATE INDEX customer_address1_order ON customer (coalesce(address1, '') COLLATE NOCASE, id);
