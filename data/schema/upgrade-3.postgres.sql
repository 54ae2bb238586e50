-- Upgrade step 3: money and number columns refuse NaN and infinities, which a numeric column
-- would otherwise take. Rows already stored are left as they are (NOT VALID).

-- A first run finds no constraint to drop; that is no news worth a notice.
SET LOCAL client_min_messages = warning;

ALTER TABLE salesitem DROP CONSTRAINT IF EXISTS salesitem_price_number;

ALTER TABLE salesitem ADD CONSTRAINT salesitem_price_number CHECK (price <> 'NaN') NOT VALID;

ALTER TABLE saleslabor DROP CONSTRAINT IF EXISTS saleslabor_charge_number;

ALTER TABLE saleslabor ADD CONSTRAINT saleslabor_charge_number CHECK (charge <> 'NaN') NOT VALID;

ALTER TABLE payment DROP CONSTRAINT IF EXISTS payment_amount_number;

ALTER TABLE payment ADD CONSTRAINT payment_amount_number CHECK (amount <> 'NaN') NOT VALID;

ALTER TABLE product DROP CONSTRAINT IF EXISTS product_msrp_number;

ALTER TABLE product ADD CONSTRAINT product_msrp_number CHECK (msrp <> 'NaN') NOT VALID;

ALTER TABLE product DROP CONSTRAINT IF EXISTS product_price_number;

ALTER TABLE product ADD CONSTRAINT product_price_number CHECK (price <> 'NaN') NOT VALID;

ALTER TABLE product DROP CONSTRAINT IF EXISTS product_cost_number;

ALTER TABLE product ADD CONSTRAINT product_cost_number CHECK (cost <> 'NaN') NOT VALID;

ALTER TABLE product DROP CONSTRAINT IF EXISTS product_gm_number;

ALTER TABLE product ADD CONSTRAINT product_gm_number CHECK (gm <> 'NaN' AND gm <> 'Infinity' AND gm <> '-Infinity') NOT VALID;

ALTER TABLE labor DROP CONSTRAINT IF EXISTS labor_ours_number;

ALTER TABLE labor ADD CONSTRAINT labor_ours_number CHECK (OURS <> 'NaN') NOT VALID;

ALTER TABLE labor DROP CONSTRAINT IF EXISTS labor_cog_number;

ALTER TABLE labor ADD CONSTRAINT labor_cog_number CHECK (COG <> 'NaN') NOT VALID;
