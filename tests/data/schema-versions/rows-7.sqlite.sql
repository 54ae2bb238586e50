-- Version 7 kept the shop's logo (a PNG's first bytes stand for the picture).
INSERT INTO shoplogo (id, name, picture) VALUES (1, 'logo.png', X'89504E470D0A1A0A');
