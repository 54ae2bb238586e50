-- What the workstations' logins may do: they are members of the role quillbay_counter, which
-- may read and write the shop's tables but only add to the audit trail, never change or remove
-- its rows. Run by --init-db as the login that owns the tables; where that login may not make
-- roles, the server's administrator makes quillbay_counter first.
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'quillbay_counter') THEN
        BEGIN
            CREATE ROLE quillbay_counter NOLOGIN;
        EXCEPTION
            WHEN duplicate_object OR unique_violation THEN
                NULL;
            WHEN insufficient_privilege THEN
                RAISE WARNING 'The role quillbay_counter could not be made; no grants were given.';
                RETURN;
        END;
    END IF;
    GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO quillbay_counter;
    GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA public TO quillbay_counter;
    REVOKE UPDATE, DELETE, TRUNCATE ON audit FROM quillbay_counter;
    REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON schema_version FROM quillbay_counter;
END $$;
