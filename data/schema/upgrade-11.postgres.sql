-- Upgrade step 11: the texts of the audit rows are worked out by functions the server can fold
-- into the trigger's own statement. Declared immutable, they were planned afresh in every
-- transaction, which a scan paid for; they read settings (number formats), so they are stable.
ALTER FUNCTION ticket_text(sales) STABLE;
ALTER FUNCTION item_text(salesitem) STABLE;
ALTER FUNCTION labor_text(saleslabor) STABLE;
ALTER FUNCTION payment_text(payment) STABLE;
ALTER FUNCTION product_text(product) STABLE;
