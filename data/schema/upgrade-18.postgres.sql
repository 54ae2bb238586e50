-- Upgrade step 18: each equipment line names the product it was sold from, so that finalizing
-- lowers that product's stock alone, not every product that shares its part number. A line of
-- an earlier version names none; finalizing then takes the first product of its part number.
-- The id is kept when the product is removed later: such a line then lowers nothing.
ALTER TABLE salesitem ADD COLUMN productid bigint;
