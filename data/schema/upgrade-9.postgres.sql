-- Upgrade step 9: the server writes the audit rows of tickets, their lines and payments, and
-- products itself, so that no workstation can leave them out, and refuses any change to a
-- finalized ticket. A workstation names its clerk (and an approving manager) and itself in
-- settings of its connection; a connection that names nobody is recorded under its login and
-- address.

-- The helpers are PL/pgSQL, whose statements are planned once per connection (whatever plan
-- mode the workstation's session uses for its own statements): an audit row costs a scan
-- little.
CREATE FUNCTION audit_write(what text, ticket bigint, item bigint, before text, after text)
RETURNS void LANGUAGE plpgsql
    SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    INSERT INTO audit (clerk, approvedby, workstation, action, ticket, product, oldvalue, newvalue)
    VALUES (coalesce(nullif(current_setting('quillbay.clerk', true), ''), session_user::text),
            nullif(current_setting('quillbay.approvedby', true), ''),
            coalesce(nullif(current_setting('quillbay.workstation', true), ''),
                     host(inet_client_addr()), 'local'),
            what, ticket, item, before, after);
END $$;

CREATE FUNCTION refuse_closed_ticket(ticket bigint) RETURNS void LANGUAGE plpgsql
    SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM sales WHERE id = ticket AND upper(trim(status)) = 'CLOSE') THEN
        RAISE EXCEPTION 'This ticket is finalized and cannot be changed.'
            USING ERRCODE = 'integrity_constraint_violation';
    END IF;
END $$;

CREATE FUNCTION ticket_text(t sales) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT concat_ws(' | ', 'customer ' || t.customerid,
                     nullif(concat_ws(' ', nullif(trim(t.year), ''), nullif(trim(t.make), ''), nullif(trim(t.model), '')), ''),
                     nullif(trim(t.note), ''))
$$;

CREATE FUNCTION audit_sales() RETURNS trigger LANGUAGE plpgsql
    SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM audit_write('ticket created', NEW.id, NULL, NULL, ticket_text(NEW));
        RETURN NEW;
    END IF;
    PERFORM refuse_closed_ticket(OLD.id);
    IF TG_OP = 'DELETE' THEN
        PERFORM audit_write('ticket removed', OLD.id, NULL, ticket_text(OLD), NULL);
        RETURN OLD;
    END IF;
    IF upper(trim(NEW.status)) = 'CLOSE' THEN
        PERFORM audit_write('ticket finalized', NEW.id, NULL, OLD.status, NEW.status);
    ELSIF ticket_text(OLD) IS DISTINCT FROM ticket_text(NEW) OR OLD.status IS DISTINCT FROM NEW.status THEN
        PERFORM audit_write('ticket changed', NEW.id, NULL, ticket_text(OLD), ticket_text(NEW));
    END IF;
    RETURN NEW;
END $$;

CREATE TRIGGER sales_audit BEFORE INSERT OR DELETE ON sales
    FOR EACH ROW EXECUTE FUNCTION audit_sales();

-- A ticket's row lock (an update that changes nothing) writes nothing and costs nothing.
CREATE TRIGGER sales_audit_change BEFORE UPDATE ON sales
    FOR EACH ROW WHEN (OLD.* IS DISTINCT FROM NEW.*) EXECUTE FUNCTION audit_sales();

CREATE FUNCTION item_text(i salesitem) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT concat_ws(' ', coalesce(i.quantity::text, '?') || ' x',
                     coalesce(nullif(trim(i.modelnumber), ''), nullif(trim(i.partnumber), ''), '-'),
                     nullif(trim(i.description), ''), 'at ' || coalesce(to_char(i.price, 'FM999999999990.00'), '?'))
$$;

CREATE FUNCTION labor_text(l saleslabor) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT concat_ws(' ', coalesce(l.quantity::text, '?') || ' x',
                     coalesce(nullif(trim(l.description), ''), '-'), 'at ' || coalesce(l.charge::text, '?'))
$$;

CREATE FUNCTION payment_text(p payment) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT concat_ws(' ', coalesce(nullif(trim(p.description), ''), '-'), coalesce(p.amount::text, '?'))
$$;

-- A line or payment added, changed or removed, with its text before and after; refused on a
-- finalized ticket. One function serves the three tables (it is compiled for each), written out
-- in full because it runs on every scan.
CREATE FUNCTION audit_ticket_row() RETURNS trigger LANGUAGE plpgsql
    SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    before text;
    after text;
BEGIN
    IF TG_OP <> 'INSERT' THEN
        IF EXISTS (SELECT 1 FROM sales WHERE id = OLD.salesid AND upper(trim(status)) = 'CLOSE') THEN
            RAISE EXCEPTION 'This ticket is finalized and cannot be changed.'
                USING ERRCODE = 'integrity_constraint_violation';
        END IF;
        IF TG_TABLE_NAME = 'salesitem' THEN
            before := item_text(OLD);
        ELSIF TG_TABLE_NAME = 'saleslabor' THEN
            before := labor_text(OLD);
        ELSE
            before := payment_text(OLD);
        END IF;
    END IF;
    IF TG_OP <> 'DELETE' THEN
        IF EXISTS (SELECT 1 FROM sales WHERE id = NEW.salesid AND upper(trim(status)) = 'CLOSE') THEN
            RAISE EXCEPTION 'This ticket is finalized and cannot be changed.'
                USING ERRCODE = 'integrity_constraint_violation';
        END IF;
        IF TG_TABLE_NAME = 'salesitem' THEN
            after := item_text(NEW);
        ELSIF TG_TABLE_NAME = 'saleslabor' THEN
            after := labor_text(NEW);
        ELSE
            after := payment_text(NEW);
        END IF;
    END IF;
    IF TG_OP = 'UPDATE' AND before IS NOT DISTINCT FROM after AND OLD.salesid = NEW.salesid THEN
        RETURN NEW;
    END IF;
    INSERT INTO audit (clerk, approvedby, workstation, action, ticket, oldvalue, newvalue)
    VALUES (coalesce(nullif(current_setting('quillbay.clerk', true), ''), session_user::text),
            nullif(current_setting('quillbay.approvedby', true), ''),
            coalesce(nullif(current_setting('quillbay.workstation', true), ''),
                     host(inet_client_addr()), 'local'),
            CASE TG_TABLE_NAME WHEN 'payment' THEN 'payment' ELSE 'line' END ||
                CASE TG_OP WHEN 'INSERT' THEN ' added' WHEN 'DELETE' THEN ' removed' ELSE ' changed' END,
            CASE TG_OP WHEN 'DELETE' THEN OLD.salesid ELSE NEW.salesid END, before, after);
    IF TG_OP = 'DELETE' THEN
        RETURN OLD;
    END IF;
    RETURN NEW;
END $$;

CREATE TRIGGER salesitem_audit BEFORE INSERT OR UPDATE OR DELETE ON salesitem
    FOR EACH ROW EXECUTE FUNCTION audit_ticket_row();

CREATE TRIGGER saleslabor_audit BEFORE INSERT OR UPDATE OR DELETE ON saleslabor
    FOR EACH ROW EXECUTE FUNCTION audit_ticket_row();

CREATE TRIGGER payment_audit BEFORE INSERT OR UPDATE OR DELETE ON payment
    FOR EACH ROW EXECUTE FUNCTION audit_ticket_row();

CREATE FUNCTION product_text(p product) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT concat_ws(' | ', trim(p.partnumber), trim(p.barcode), trim(p.modelnumber), trim(p.description),
                     trim(p.category), 'MSRP ' || p.msrp)
$$;

CREATE FUNCTION audit_product() RETURNS trigger LANGUAGE plpgsql
    SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM audit_write('product added', NULL, NEW.id, NULL, product_text(NEW));
    ELSIF TG_OP = 'DELETE' THEN
        PERFORM audit_write('product removed', NULL, OLD.id, product_text(OLD), NULL);
        RETURN OLD;
    ELSE
        IF OLD.price IS DISTINCT FROM NEW.price THEN
            PERFORM audit_write('price changed', NULL, NEW.id, OLD.price::text, NEW.price::text);
        END IF;
        IF OLD.cost IS DISTINCT FROM NEW.cost THEN
            PERFORM audit_write('cost changed', NULL, NEW.id, OLD.cost::text, NEW.cost::text);
        END IF;
        IF OLD.qoh IS DISTINCT FROM NEW.qoh THEN
            PERFORM audit_write('stock changed', NULL, NEW.id, OLD.qoh::text, NEW.qoh::text);
        END IF;
        IF product_text(OLD) IS DISTINCT FROM product_text(NEW) THEN
            PERFORM audit_write('product changed', NULL, NEW.id, product_text(OLD), product_text(NEW));
        END IF;
    END IF;
    RETURN NEW;
END $$;

CREATE TRIGGER product_audit AFTER INSERT OR UPDATE OR DELETE ON product
    FOR EACH ROW EXECUTE FUNCTION audit_product();
