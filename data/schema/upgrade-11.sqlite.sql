-- Upgrade step 11: nothing changes in an embedded file; the step tunes the server's audit
-- functions.
SELECT 1;
