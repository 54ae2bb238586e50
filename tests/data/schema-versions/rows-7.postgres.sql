-- Version 7 kept the shop's logo (a PNG's first bytes stand for the picture).
INSERT INTO shoplogo (id, name, picture) VALUES (1, 'logo.png', '\x89504e470d0a1a0a'::bytea);
