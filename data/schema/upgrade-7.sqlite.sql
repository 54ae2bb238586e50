-- Upgrade step 7: the shop's logo is kept in the database itself, so that it travels with the
-- shop's backups, reaches every workstation and stays when the file it was chosen from moves.
CREATE TABLE shoplogo (
    id INTEGER PRIMARY KEY CONSTRAINT one_shoplogo CHECK (id = 1),
    name TEXT CONSTRAINT len_shoplogo_name CHECK (length(name) <= 255),
    picture BLOB NOT NULL
);
