-- Version 8 kept the clerks (their secrets as the program hashes them) and who opened and
-- finalized each ticket.
INSERT INTO clerk (name, role, secret)
VALUES ('Olivia Owner', 'owner', '$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$ZmFrZWhhc2hmYWtlaGFzaGZha2VoYXNoZmFrZWg'),
       ('Carla Clerk', 'clerk', '$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$b3RoZXJoYXNob3RoZXJoYXNob3RoZXJoYXNoMTI');
UPDATE sales SET openedby = 'Carla Clerk' WHERE openedby IS NULL;
UPDATE sales SET finalizedby = 'Olivia Owner' WHERE status = 'Close';
