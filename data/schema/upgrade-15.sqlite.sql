-- Upgrade step 15: the sale-date index also holds each ticket's customer, so that the history,
-- walking the tickets newest first for a name's customers, reads the index alone.
DROP INDEX sales_saledate;
CREATE INDEX sales_saledate ON sales (saledate, id, customerid);
