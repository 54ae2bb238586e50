-- Version 18 kept the product each equipment line was sold from (the open ticket's line).
UPDATE salesitem SET productid = (SELECT min(p.id) FROM product p WHERE p.partnumber = 'RS-2')
WHERE partnumber = 'RS-2' AND returnof IS NULL;
