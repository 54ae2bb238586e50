--
-- PostgreSQL database dump
--


-- Dumped from database version 15.18 (Debian 15.18-0+deb12u1)
-- Dumped by pg_dump version 15.18 (Debian 15.18-0+deb12u1)

SET statement_timeout = 0;
SET lock_timeout = 0;
SET idle_in_transaction_session_timeout = 0;
SET client_encoding = 'UTF8';
SET standard_conforming_strings = on;
SELECT pg_catalog.set_config('search_path', '', false);
SET check_function_bodies = false;
SET xmloption = content;
SET client_min_messages = warning;
SET row_security = off;

--
-- Name: audit_product(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.audit_product() RETURNS trigger
    LANGUAGE plpgsql
    SET plan_cache_mode TO 'force_generic_plan'
    AS $$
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


--
-- Name: audit_sales(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.audit_sales() RETURNS trigger
    LANGUAGE plpgsql
    SET plan_cache_mode TO 'force_generic_plan'
    AS $$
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


--
-- Name: audit_ticket_row(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.audit_ticket_row() RETURNS trigger
    LANGUAGE plpgsql
    SET plan_cache_mode TO 'force_generic_plan'
    AS $$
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


--
-- Name: audit_unchangeable(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.audit_unchangeable() RETURNS trigger
    LANGUAGE plpgsql
    AS $$ BEGIN RAISE EXCEPTION 'The audit trail cannot be changed.'; END $$;


--
-- Name: audit_write(text, bigint, bigint, text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.audit_write(what text, ticket bigint, item bigint, before text, after text) RETURNS void
    LANGUAGE plpgsql
    SET plan_cache_mode TO 'force_generic_plan'
    AS $$
BEGIN
    INSERT INTO audit (clerk, approvedby, workstation, action, ticket, product, oldvalue, newvalue)
    VALUES (coalesce(nullif(current_setting('quillbay.clerk', true), ''), session_user::text),
            nullif(current_setting('quillbay.approvedby', true), ''),
            coalesce(nullif(current_setting('quillbay.workstation', true), ''),
                     host(inet_client_addr()), 'local'),
            what, ticket, item, before, after);
END $$;


--
-- Name: check_return_line(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.check_return_line() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
DECLARE
    sold_quantity bigint;
    sold_price numeric;
    taken bigint;
BEGIN
    IF NEW.returnof IS NULL THEN
        RETURN NEW;
    END IF;
    IF TG_TABLE_NAME = 'salesitem' THEN
        PERFORM 1 FROM sales WHERE id = (SELECT salesid FROM salesitem WHERE id = NEW.returnof) FOR UPDATE;
        SELECT coalesce(quantity, 0), price INTO sold_quantity, sold_price FROM salesitem WHERE id = NEW.returnof;
        SELECT coalesce(sum(-quantity), 0) INTO taken FROM salesitem WHERE returnof = NEW.returnof AND id <> NEW.id;
        IF coalesce(NEW.quantity, 0) >= 0 OR NEW.price IS DISTINCT FROM sold_price THEN
            RAISE EXCEPTION 'A line taken back has a quantity below zero, at the price it was sold for.'
                USING ERRCODE = 'integrity_constraint_violation';
        END IF;
    ELSE
        PERFORM 1 FROM sales WHERE id = (SELECT salesid FROM saleslabor WHERE id = NEW.returnof) FOR UPDATE;
        SELECT coalesce(quantity, 0), coalesce(charge, 0) INTO sold_quantity, sold_price FROM saleslabor WHERE id = NEW.returnof;
        SELECT coalesce(sum(-quantity), 0) INTO taken FROM saleslabor WHERE returnof = NEW.returnof AND id <> NEW.id;
        IF coalesce(NEW.quantity, 0) >= 0 OR coalesce(NEW.charge, 0) < 0 OR coalesce(NEW.charge, 0) > sold_price THEN
            RAISE EXCEPTION 'Install work taken back has a quantity below zero and a charge from 0 to what was charged.'
                USING ERRCODE = 'integrity_constraint_violation';
        END IF;
    END IF;
    IF taken - NEW.quantity > sold_quantity THEN
        RAISE EXCEPTION 'That would take back more than was sold on the original ticket.'
            USING ERRCODE = 'integrity_constraint_violation';
    END IF;
    RETURN NEW;
END $$;


SET default_tablespace = '';

SET default_table_access_method = heap;

--
-- Name: salesitem; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.salesitem (
    id bigint NOT NULL,
    salesid bigint NOT NULL,
    partnumber character varying(30),
    barcode character varying(20),
    modelnumber character varying(50),
    description character varying(255),
    price numeric(12,2),
    quantity integer DEFAULT 1,
    note character varying(255),
    returnof bigint,
    restock smallint,
    productid bigint,
    CONSTRAINT salesitem_restock CHECK ((restock = ANY (ARRAY[0, 1])))
)
WITH (autovacuum_vacuum_insert_threshold='1000', autovacuum_vacuum_insert_scale_factor='0');


--
-- Name: item_text(public.salesitem); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.item_text(i public.salesitem) RETURNS text
    LANGUAGE sql STABLE
    AS $$
    SELECT concat_ws(' ', coalesce(i.quantity::text, '?') || ' x',
                     coalesce(nullif(trim(i.modelnumber), ''), nullif(trim(i.partnumber), ''), '-'),
                     nullif(trim(i.description), ''), 'at ' || coalesce(to_char(i.price, 'FM999999999990.00'), '?'))
$$;


--
-- Name: saleslabor; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.saleslabor (
    id bigint NOT NULL,
    salesid bigint NOT NULL,
    description character varying(255),
    charge numeric(12,2),
    quantity integer DEFAULT 1,
    note character varying(255),
    minutes integer,
    returnof bigint,
    CONSTRAINT saleslabor_minutes_range CHECK (((minutes >= 0) AND (minutes <= 10000)))
);


--
-- Name: labor_text(public.saleslabor); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.labor_text(l public.saleslabor) RETURNS text
    LANGUAGE sql STABLE
    AS $$
    SELECT concat_ws(' ', coalesce(l.quantity::text, '?') || ' x',
                     coalesce(nullif(trim(l.description), ''), '-'), 'at ' || coalesce(l.charge::text, '?'))
$$;


--
-- Name: payment; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.payment (
    id bigint NOT NULL,
    salesid bigint NOT NULL,
    description character varying(20),
    amount numeric(12,2)
);


--
-- Name: payment_text(public.payment); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.payment_text(p public.payment) RETURNS text
    LANGUAGE sql STABLE
    AS $$
    SELECT concat_ws(' ', coalesce(nullif(trim(p.description), ''), '-'), coalesce(p.amount::text, '?'))
$$;


--
-- Name: product_opening_balance(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.product_opening_balance() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
BEGIN
    INSERT INTO stockmove (product, change, reason, clerk, workstation)
    VALUES (NEW.id, coalesce(NEW.qoh, 0), 'opening balance',
            nullif(current_setting('quillbay.clerk', true), ''),
            nullif(current_setting('quillbay.workstation', true), ''));
    RETURN NULL;
END $$;


--
-- Name: product; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.product (
    id bigint NOT NULL,
    category character varying(50),
    description character varying(255),
    partnumber character varying(30),
    barcode character varying(20),
    modelnumber character varying(50),
    msrp numeric(12,2),
    price numeric(12,2),
    cost numeric(12,2),
    gm numeric,
    qoh integer DEFAULT 0,
    supplierid bigint,
    reorderpoint integer,
    reorderqty integer,
    CONSTRAINT product_reorderqty_range CHECK ((reorderqty >= 0))
)
WITH (fillfactor='60');


--
-- Name: product_text(public.product); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.product_text(p public.product) RETURNS text
    LANGUAGE sql STABLE
    AS $$
    SELECT concat_ws(' | ', trim(p.partnumber), trim(p.barcode), trim(p.modelnumber), trim(p.description),
                     trim(p.category), 'MSRP ' || p.msrp)
$$;


--
-- Name: refuse_closed_ticket(bigint); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.refuse_closed_ticket(ticket bigint) RETURNS void
    LANGUAGE plpgsql
    SET plan_cache_mode TO 'force_generic_plan'
    AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM sales WHERE id = ticket AND upper(trim(status)) = 'CLOSE') THEN
        RAISE EXCEPTION 'This ticket is finalized and cannot be changed.'
            USING ERRCODE = 'integrity_constraint_violation';
    END IF;
END $$;


--
-- Name: sales_name_customer(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sales_name_customer() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
BEGIN
    UPDATE sales_name SET lastname = lower(NEW.lastname), firstname = lower(NEW.firstname)
        WHERE salesid IN (SELECT id FROM sales WHERE customerid = NEW.id);
    RETURN NULL;
END $$;


--
-- Name: sales_name_row(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sales_name_row() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
BEGIN
    IF TG_OP = 'UPDATE' THEN
        DELETE FROM sales_name WHERE salesid = OLD.id;
    END IF;
    INSERT INTO sales_name (salesid, saledate, lastname, firstname)
        SELECT NEW.id, NEW.saledate, lower(c.lastname), lower(c.firstname)
        FROM customer c WHERE c.id = NEW.customerid;
    RETURN NULL;
END $$;


--
-- Name: salesitem_word_rows(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.salesitem_word_rows() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
BEGIN
    IF TG_OP = 'UPDATE' THEN
        DELETE FROM salesitem_word WHERE salesitemid = OLD.id;
    END IF;
    INSERT INTO salesitem_word (word, salesitemid, salesid)
        SELECT DISTINCT w.word, NEW.id, NEW.salesid
        FROM regexp_split_to_table(lower(coalesce(NEW.description, '')), '[^[:alnum:]]+') AS w (word)
        WHERE w.word <> '';
    RETURN NULL;
END $$;


--
-- Name: stockmove_onhand(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.stockmove_onhand() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
BEGIN
    UPDATE product SET qoh = coalesce(qoh, 0) + NEW.change WHERE id = NEW.product;
    RETURN NULL;
END $$;


--
-- Name: sales; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.sales (
    id bigint NOT NULL,
    customerid bigint NOT NULL,
    saledate timestamp(0) without time zone DEFAULT LOCALTIMESTAMP(0),
    status character varying(10) DEFAULT 'Open'::character varying,
    year character varying(4),
    make character varying(20),
    model character varying(30),
    note text,
    closedat timestamp(0) without time zone,
    openedby character varying(50),
    finalizedby character varying(50),
    kind character varying(10) DEFAULT 'sale'::character varying NOT NULL,
    originalid bigint,
    validuntil date,
    estimateid bigint,
    CONSTRAINT sales_kind CHECK (((kind)::text = ANY ((ARRAY['sale'::character varying, 'return'::character varying, 'estimate'::character varying])::text[])))
);


--
-- Name: ticket_text(public.sales); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ticket_text(t public.sales) RETURNS text
    LANGUAGE sql STABLE
    AS $$
    SELECT concat_ws(' | ', 'customer ' || t.customerid,
                     nullif(concat_ws(' ', nullif(trim(t.year), ''), nullif(trim(t.make), ''), nullif(trim(t.model), '')), ''),
                     nullif(trim(t.note), ''))
$$;


--
-- Name: appointment; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.appointment (
    id bigint NOT NULL,
    ticket bigint NOT NULL,
    day date NOT NULL,
    start integer NOT NULL,
    minutes integer NOT NULL,
    bay character varying(50) NOT NULL,
    technician character varying(50),
    status character varying(10) DEFAULT 'booked'::character varying NOT NULL,
    CONSTRAINT appointment_bay_given CHECK (((bay)::text <> ''::text)),
    CONSTRAINT appointment_minutes_range CHECK (((minutes >= 5) AND (minutes <= 1440))),
    CONSTRAINT appointment_start_range CHECK (((start >= 0) AND (start <= 1439))),
    CONSTRAINT appointment_status CHECK (((status)::text = ANY ((ARRAY['booked'::character varying, 'arrived'::character varying, 'in bay'::character varying, 'done'::character varying, 'picked up'::character varying])::text[])))
);


--
-- Name: appointment_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.appointment ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.appointment_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: audit; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.audit (
    id bigint NOT NULL,
    at timestamp without time zone DEFAULT LOCALTIMESTAMP NOT NULL,
    clerk character varying(50),
    approvedby character varying(50),
    workstation character varying(100),
    action character varying(50) NOT NULL,
    ticket bigint,
    product bigint,
    oldvalue text,
    newvalue text
);


--
-- Name: audit_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.audit ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (
    SEQUENCE NAME public.audit_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: clerk; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.clerk (
    id bigint NOT NULL,
    name character varying(50) NOT NULL,
    role character varying(10) NOT NULL,
    secret character varying(128) NOT NULL,
    failures integer DEFAULT 0 NOT NULL,
    lockeduntil bigint DEFAULT 0 NOT NULL,
    removed integer DEFAULT 0 NOT NULL,
    CONSTRAINT len_clerk_name CHECK ((length((name)::text) >= 1)),
    CONSTRAINT one_clerk_role CHECK (((role)::text = ANY ((ARRAY['owner'::character varying, 'manager'::character varying, 'clerk'::character varying])::text[])))
);


--
-- Name: clerk_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.clerk ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.clerk_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: customer; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.customer (
    id bigint NOT NULL,
    firstname character varying(50),
    lastname character varying(50),
    phone1 character varying(10),
    phone2 character varying(10),
    phone3 character varying(10),
    address1 character varying(50),
    address2 character varying(50),
    city character varying(50),
    state character varying(2),
    zipcode character varying(10),
    email character varying(100),
    preferphone smallint
);


--
-- Name: customer_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.customer ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.customer_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: labor; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.labor (
    id bigint NOT NULL,
    category character varying(50),
    description character varying(255),
    ours numeric(12,2),
    cog numeric(12,2),
    minutes integer,
    CONSTRAINT labor_minutes_range CHECK (((minutes >= 0) AND (minutes <= 10000)))
);


--
-- Name: labor_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.labor ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.labor_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: payment_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.payment ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.payment_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: product_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.product ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.product_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: purchaseorder; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.purchaseorder (
    id bigint NOT NULL,
    supplierid bigint,
    kind character varying(10) DEFAULT 'order'::character varying NOT NULL,
    status character varying(10) DEFAULT 'open'::character varying NOT NULL,
    made timestamp(0) without time zone DEFAULT LOCALTIMESTAMP(0) NOT NULL,
    clerk character varying(50),
    received timestamp(0) without time zone,
    note character varying(255),
    CONSTRAINT purchaseorder_kind CHECK (((kind)::text = ANY ((ARRAY['order'::character varying, 'walk-in'::character varying])::text[]))),
    CONSTRAINT purchaseorder_status CHECK (((status)::text = ANY ((ARRAY['open'::character varying, 'received'::character varying])::text[])))
);


--
-- Name: purchaseorder_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.purchaseorder ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.purchaseorder_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: purchaseorderline; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.purchaseorderline (
    id bigint NOT NULL,
    purchaseorderid bigint NOT NULL,
    productid bigint NOT NULL,
    ordered integer NOT NULL,
    received integer DEFAULT 0 NOT NULL,
    cost numeric(12,2),
    CONSTRAINT purchaseorderline_ordered_range CHECK ((ordered >= 0)),
    CONSTRAINT purchaseorderline_received_range CHECK ((received >= 0))
);


--
-- Name: purchaseorderline_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.purchaseorderline ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.purchaseorderline_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: rolepermission; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.rolepermission (
    role character varying(10) NOT NULL,
    permission character varying(30) NOT NULL
);


--
-- Name: sales_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.sales ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.sales_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: sales_name; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.sales_name (
    salesid bigint NOT NULL,
    saledate timestamp(0) without time zone,
    lastname text COLLATE pg_catalog."C",
    firstname text COLLATE pg_catalog."C"
);


--
-- Name: salesitem_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.salesitem ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.salesitem_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: salesitem_word; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.salesitem_word (
    word character varying(255) NOT NULL COLLATE pg_catalog."C",
    salesitemid bigint NOT NULL,
    salesid bigint NOT NULL
);


--
-- Name: saleslabor_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.saleslabor ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.saleslabor_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: schema_version; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.schema_version (
    version integer NOT NULL
);


--
-- Name: shoplogo; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.shoplogo (
    id integer NOT NULL,
    name character varying(255),
    picture bytea NOT NULL,
    CONSTRAINT one_shoplogo CHECK ((id = 1))
);


--
-- Name: shopsetting; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.shopsetting (
    name character varying(50) NOT NULL,
    value character varying(255)
);


--
-- Name: state; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.state (
    id bigint NOT NULL,
    code character varying(2)
);


--
-- Name: state_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.state ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.state_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: stockmove; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.stockmove (
    id bigint NOT NULL,
    at timestamp(0) without time zone DEFAULT LOCALTIMESTAMP(0) NOT NULL,
    clerk character varying(50),
    workstation character varying(100),
    product bigint NOT NULL,
    change integer NOT NULL,
    reason character varying(20) NOT NULL,
    ticket bigint,
    purchaseorder bigint,
    note character varying(255),
    CONSTRAINT one_stockmove_reason CHECK (((reason)::text = ANY ((ARRAY['opening balance'::character varying, 'sale'::character varying, 'return'::character varying, 'received'::character varying, 'count'::character varying, 'damaged'::character varying, 'correction'::character varying, 'import'::character varying])::text[])))
);


--
-- Name: stockmove_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.stockmove ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.stockmove_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: supplier; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.supplier (
    id bigint NOT NULL,
    name character varying(100) NOT NULL,
    account character varying(50),
    phone character varying(30),
    email character varying(100),
    leaddays integer,
    CONSTRAINT supplier_leaddays_range CHECK (((leaddays >= 0) AND (leaddays <= 365))),
    CONSTRAINT supplier_name_given CHECK ((TRIM(BOTH FROM name) <> ''::text))
);


--
-- Name: supplier_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.supplier ALTER COLUMN id ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.supplier_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: vw_product_available; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.vw_product_available AS
 SELECT p.id,
    p.category,
    p.partnumber,
    p.barcode,
    p.modelnumber,
    p.description,
    p.msrp,
    p.price,
    p.cost,
    p.gm,
    p.qoh,
    (COALESCE(p.qoh, 0) - COALESCE(o.units, (0)::bigint)) AS available
   FROM (public.product p
     LEFT JOIN ( SELECT si.partnumber,
            sum(COALESCE(si.quantity, 0)) AS units
           FROM (public.salesitem si
             JOIN public.sales s ON ((s.id = si.salesid)))
          WHERE ((upper(TRIM(BOTH FROM s.status)) = 'OPEN'::text) AND ((s.kind)::text <> 'estimate'::text) AND (si.returnof IS NULL))
          GROUP BY si.partnumber) o ON (((o.partnumber)::text = (p.partnumber)::text)));


--
-- Data for Name: appointment; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.appointment VALUES (1, 2, '2026-11-23', 540, 120, 'Bay 1', 'Tom', 'booked');
INSERT INTO public.appointment VALUES (2, 3, '2026-11-24', 600, 60, 'Bay 2', NULL, 'booked');


--
-- Data for Name: audit; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.audit OVERRIDING SYSTEM VALUE VALUES (1, '2027-01-04 07:24:40.168623', 'postgres', NULL, 'vm', 'stock changed', NULL, 1, '7', '10');
INSERT INTO public.audit OVERRIDING SYSTEM VALUE VALUES (2, '2027-01-04 07:24:40.168623', 'postgres', NULL, 'vm', 'stock changed', NULL, 1, '10', '9');
INSERT INTO public.audit OVERRIDING SYSTEM VALUE VALUES (3, '2027-01-04 07:24:40.189591', 'postgres', NULL, 'vm', 'ticket created', 3, NULL, NULL, 'customer 2 | 2021 Toyota Tacoma');
INSERT INTO public.audit OVERRIDING SYSTEM VALUE VALUES (4, '2027-01-04 07:24:40.190708', 'postgres', NULL, 'vm', 'line added', 3, NULL, NULL, '1 x Install receiver at 75.00');
INSERT INTO public.audit OVERRIDING SYSTEM VALUE VALUES (5, '2027-01-04 07:24:40.192589', 'postgres', NULL, 'vm', 'ticket created', 4, NULL, NULL, 'customer 1');
INSERT INTO public.audit OVERRIDING SYSTEM VALUE VALUES (6, '2027-01-04 07:24:40.193125', 'postgres', NULL, 'vm', 'line added', 4, NULL, NULL, '-1 x R-1 Single-DIN CD receiver at 129.99');


--
-- Data for Name: clerk; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.clerk VALUES (1, 'Olivia Owner', 'owner', '$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$ZmFrZWhhc2hmYWtlaGFzaGZha2VoYXNoZmFrZWg', 0, 0, 0);
INSERT INTO public.clerk VALUES (2, 'Carla Clerk', 'clerk', '$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$b3RoZXJoYXNob3RoZXJoYXNob3RoZXJoYXNoMTI', 0, 0, 0);


--
-- Data for Name: customer; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.customer VALUES (1, 'Ana', 'Ruiz', '5125550101', '5125550102', NULL, '12 Oak St', NULL, 'Austin', 'TX', '78701', 'ana@example.com', 1);
INSERT INTO public.customer VALUES (2, 'Bo', 'Lee', '2145550177', NULL, NULL, '88 Elm Ave', NULL, 'Dallas', 'TX', '75201', NULL, 2);


--
-- Data for Name: labor; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.labor VALUES (2, 'Remote start', 'Install remote starter', 199.00, 60.00, NULL);
INSERT INTO public.labor VALUES (1, 'Audio', 'Install receiver', 75.00, 20.00, 60);


--
-- Data for Name: payment; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.payment VALUES (1, 1, 'Visa', 300.00);
INSERT INTO public.payment VALUES (2, 1, 'Cash', 99.11);


--
-- Data for Name: product; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.product VALUES (2, 'Audio', '6.5in coaxial speakers (pair)', 'S-65', '043782006525', 'CS-65', 89.99, 79.99, 40.00, 49.99, 12, NULL, NULL, NULL);
INSERT INTO public.product VALUES (3, 'Remote start', 'Two-way remote starter', 'RS-2', NULL, 'RS-2W', 299.00, 249.00, 150.00, 39.76, 0, NULL, NULL, NULL);
INSERT INTO public.product VALUES (1, 'Audio', 'Single-DIN CD receiver', 'R-1', '072541002102', 'KD-R690S', 149.99, 129.99, 80.00, 38.46, 9, 1, 4, 6);


--
-- Data for Name: purchaseorder; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.purchaseorder VALUES (1, 1, 'order', 'open', '2027-01-04 07:24:40', 'Olivia Owner', NULL, 'before the holidays');


--
-- Data for Name: purchaseorderline; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.purchaseorderline VALUES (1, 1, 1, 6, 2, 80.00);


--
-- Data for Name: rolepermission; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.rolepermission VALUES ('owner', 'remove-open-ticket');
INSERT INTO public.rolepermission VALUES ('owner', 'finalize');
INSERT INTO public.rolepermission VALUES ('owner', 'returns');
INSERT INTO public.rolepermission VALUES ('owner', 'price-below-cost');
INSERT INTO public.rolepermission VALUES ('owner', 'edit-products');
INSERT INTO public.rolepermission VALUES ('owner', 'adjust-stock');
INSERT INTO public.rolepermission VALUES ('owner', 'receive-stock');
INSERT INTO public.rolepermission VALUES ('owner', 'shop-settings');
INSERT INTO public.rolepermission VALUES ('owner', 'day-report');
INSERT INTO public.rolepermission VALUES ('owner', 'import');
INSERT INTO public.rolepermission VALUES ('owner', 'back-up');
INSERT INTO public.rolepermission VALUES ('owner', 'restore');
INSERT INTO public.rolepermission VALUES ('owner', 'manage-clerks');
INSERT INTO public.rolepermission VALUES ('manager', 'remove-open-ticket');
INSERT INTO public.rolepermission VALUES ('manager', 'finalize');
INSERT INTO public.rolepermission VALUES ('manager', 'returns');
INSERT INTO public.rolepermission VALUES ('manager', 'price-below-cost');
INSERT INTO public.rolepermission VALUES ('manager', 'edit-products');
INSERT INTO public.rolepermission VALUES ('manager', 'adjust-stock');
INSERT INTO public.rolepermission VALUES ('manager', 'receive-stock');
INSERT INTO public.rolepermission VALUES ('manager', 'day-report');
INSERT INTO public.rolepermission VALUES ('manager', 'import');
INSERT INTO public.rolepermission VALUES ('manager', 'back-up');
INSERT INTO public.rolepermission VALUES ('clerk', 'finalize');
INSERT INTO public.rolepermission VALUES ('clerk', 'receive-stock');


--
-- Data for Name: sales; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.sales VALUES (2, 2, '2026-11-21 14:30:00', 'Open', '2019', 'Honda', 'Civic', NULL, NULL, 'Carla Clerk', NULL, 'sale', NULL, NULL, NULL);
INSERT INTO public.sales VALUES (1, 1, '2026-11-20 10:15:00', 'Close', '2015', 'Ford', 'F-150', 'Paid in full', NULL, 'Carla Clerk', 'Olivia Owner', 'sale', NULL, NULL, NULL);
INSERT INTO public.sales VALUES (3, 2, '2026-11-22 09:00:00', 'Open', '2021', 'Toyota', 'Tacoma', NULL, NULL, NULL, NULL, 'estimate', NULL, '2026-12-22', NULL);
INSERT INTO public.sales VALUES (4, 1, '2026-11-25 11:00:00', 'Open', NULL, NULL, NULL, NULL, NULL, 'Carla Clerk', NULL, 'return', 1, NULL, NULL);


--
-- Data for Name: sales_name; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.sales_name VALUES (2, '2026-11-21 14:30:00', 'lee', 'bo');
INSERT INTO public.sales_name VALUES (1, '2026-11-20 10:15:00', 'ruiz', 'ana');
INSERT INTO public.sales_name VALUES (3, '2026-11-22 09:00:00', 'lee', 'bo');
INSERT INTO public.sales_name VALUES (4, '2026-11-25 11:00:00', 'ruiz', 'ana');


--
-- Data for Name: salesitem; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.salesitem VALUES (1, 1, 'R-1', '072541002102', 'KD-R690S', 'Single-DIN CD receiver', 129.99, 1, NULL, NULL, NULL, NULL);
INSERT INTO public.salesitem VALUES (2, 1, 'S-65', '043782006525', 'CS-65', '6.5in coaxial speakers (pair)', 79.99, 2, 'front doors', NULL, NULL, NULL);
INSERT INTO public.salesitem VALUES (4, 4, 'R-1', NULL, NULL, 'Single-DIN CD receiver', 129.99, -1, NULL, 1, 1, NULL);
INSERT INTO public.salesitem VALUES (3, 2, 'RS-2', NULL, 'RS-2W', 'Two-way remote starter', 249.00, 1, NULL, NULL, NULL, 3);


--
-- Data for Name: salesitem_word; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.salesitem_word VALUES ('din', 4, 4);
INSERT INTO public.salesitem_word VALUES ('two', 3, 2);
INSERT INTO public.salesitem_word VALUES ('single', 4, 4);
INSERT INTO public.salesitem_word VALUES ('remote', 3, 2);
INSERT INTO public.salesitem_word VALUES ('cd', 4, 4);
INSERT INTO public.salesitem_word VALUES ('pair', 2, 1);
INSERT INTO public.salesitem_word VALUES ('starter', 3, 2);
INSERT INTO public.salesitem_word VALUES ('din', 1, 1);
INSERT INTO public.salesitem_word VALUES ('cd', 1, 1);
INSERT INTO public.salesitem_word VALUES ('receiver', 1, 1);
INSERT INTO public.salesitem_word VALUES ('receiver', 4, 4);
INSERT INTO public.salesitem_word VALUES ('coaxial', 2, 1);
INSERT INTO public.salesitem_word VALUES ('single', 1, 1);
INSERT INTO public.salesitem_word VALUES ('way', 3, 2);
INSERT INTO public.salesitem_word VALUES ('5in', 2, 1);
INSERT INTO public.salesitem_word VALUES ('speakers', 2, 1);
INSERT INTO public.salesitem_word VALUES ('6', 2, 1);


--
-- Data for Name: saleslabor; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.saleslabor VALUES (1, 1, 'Install receiver', 75.00, 1, NULL, NULL, NULL);
INSERT INTO public.saleslabor VALUES (2, 2, 'Install remote starter', 199.00, 1, 'push-button ignition', NULL, NULL);
INSERT INTO public.saleslabor VALUES (3, 3, 'Install receiver', 75.00, 1, NULL, 60, NULL);


--
-- Data for Name: schema_version; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.schema_version VALUES (18);


--
-- Data for Name: shoplogo; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.shoplogo VALUES (1, 'logo.png', '\x89504e470d0a1a0a');


--
-- Data for Name: shopsetting; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.shopsetting VALUES ('TaxRate', '8.25');
INSERT INTO public.shopsetting VALUES ('ShopName', 'Fixture Car Audio');
INSERT INTO public.shopsetting VALUES ('PaperSize', 'Letter');


--
-- Data for Name: state; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.state VALUES (1, 'AK');
INSERT INTO public.state VALUES (2, 'AL');
INSERT INTO public.state VALUES (3, 'AR');
INSERT INTO public.state VALUES (4, 'AZ');
INSERT INTO public.state VALUES (5, 'CA');
INSERT INTO public.state VALUES (6, 'CO');
INSERT INTO public.state VALUES (7, 'CT');
INSERT INTO public.state VALUES (8, 'DC');
INSERT INTO public.state VALUES (9, 'DE');
INSERT INTO public.state VALUES (10, 'FL');
INSERT INTO public.state VALUES (11, 'GA');
INSERT INTO public.state VALUES (12, 'HI');
INSERT INTO public.state VALUES (13, 'IA');
INSERT INTO public.state VALUES (14, 'ID');
INSERT INTO public.state VALUES (15, 'IL');
INSERT INTO public.state VALUES (16, 'IN');
INSERT INTO public.state VALUES (17, 'KS');
INSERT INTO public.state VALUES (18, 'KY');
INSERT INTO public.state VALUES (19, 'LA');
INSERT INTO public.state VALUES (20, 'MA');
INSERT INTO public.state VALUES (21, 'MD');
INSERT INTO public.state VALUES (22, 'ME');
INSERT INTO public.state VALUES (23, 'MI');
INSERT INTO public.state VALUES (24, 'MN');
INSERT INTO public.state VALUES (25, 'MO');
INSERT INTO public.state VALUES (26, 'MS');
INSERT INTO public.state VALUES (27, 'MT');
INSERT INTO public.state VALUES (28, 'NC');
INSERT INTO public.state VALUES (29, 'ND');
INSERT INTO public.state VALUES (30, 'NE');
INSERT INTO public.state VALUES (31, 'NH');
INSERT INTO public.state VALUES (32, 'NJ');
INSERT INTO public.state VALUES (33, 'NM');
INSERT INTO public.state VALUES (34, 'NV');
INSERT INTO public.state VALUES (35, 'NY');
INSERT INTO public.state VALUES (36, 'OH');
INSERT INTO public.state VALUES (37, 'OK');
INSERT INTO public.state VALUES (38, 'OR');
INSERT INTO public.state VALUES (39, 'PA');
INSERT INTO public.state VALUES (40, 'RI');
INSERT INTO public.state VALUES (41, 'SC');
INSERT INTO public.state VALUES (42, 'SD');
INSERT INTO public.state VALUES (43, 'TN');
INSERT INTO public.state VALUES (44, 'TX');
INSERT INTO public.state VALUES (45, 'UT');
INSERT INTO public.state VALUES (46, 'VA');
INSERT INTO public.state VALUES (47, 'VT');
INSERT INTO public.state VALUES (48, 'WA');
INSERT INTO public.state VALUES (49, 'WI');
INSERT INTO public.state VALUES (50, 'WV');
INSERT INTO public.state VALUES (51, 'WY');


--
-- Data for Name: stockmove; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.stockmove VALUES (1, '2027-01-04 07:24:40', NULL, NULL, 1, 7, 'opening balance', NULL, NULL, NULL);
INSERT INTO public.stockmove VALUES (2, '2027-01-04 07:24:40', NULL, NULL, 2, 12, 'opening balance', NULL, NULL, NULL);
INSERT INTO public.stockmove VALUES (3, '2027-01-04 07:24:40', NULL, NULL, 3, 0, 'opening balance', NULL, NULL, NULL);
INSERT INTO public.stockmove VALUES (4, '2027-01-04 07:24:40', 'Olivia Owner', 'counter-1', 1, 3, 'received', NULL, NULL, NULL);
INSERT INTO public.stockmove VALUES (5, '2027-01-04 07:24:40', 'Carla Clerk', 'counter-2', 1, -1, 'damaged', NULL, NULL, 'cracked face');


--
-- Data for Name: supplier; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.supplier VALUES (1, 'Coast Distributing', 'A-100', '8005550100', 'orders@coast.example', 5);


--
-- Name: appointment_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.appointment_id_seq', 2, true);


--
-- Name: audit_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.audit_id_seq', 6, true);


--
-- Name: clerk_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.clerk_id_seq', 2, true);


--
-- Name: customer_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.customer_id_seq', 2, true);


--
-- Name: labor_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.labor_id_seq', 2, true);


--
-- Name: payment_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.payment_id_seq', 2, true);


--
-- Name: product_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.product_id_seq', 3, true);


--
-- Name: purchaseorder_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.purchaseorder_id_seq', 1, true);


--
-- Name: purchaseorderline_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.purchaseorderline_id_seq', 1, true);


--
-- Name: sales_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.sales_id_seq', 4, true);


--
-- Name: salesitem_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.salesitem_id_seq', 4, true);


--
-- Name: saleslabor_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.saleslabor_id_seq', 3, true);


--
-- Name: state_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.state_id_seq', 51, true);


--
-- Name: stockmove_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.stockmove_id_seq', 5, true);


--
-- Name: supplier_id_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.supplier_id_seq', 1, true);


--
-- Name: appointment appointment_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.appointment
    ADD CONSTRAINT appointment_pkey PRIMARY KEY (id);


--
-- Name: audit audit_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.audit
    ADD CONSTRAINT audit_pkey PRIMARY KEY (id);


--
-- Name: clerk clerk_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.clerk
    ADD CONSTRAINT clerk_pkey PRIMARY KEY (id);


--
-- Name: customer customer_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.customer
    ADD CONSTRAINT customer_pkey PRIMARY KEY (id);


--
-- Name: labor labor_cog_number; Type: CHECK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE public.labor
    ADD CONSTRAINT labor_cog_number CHECK ((cog <> 'NaN'::numeric)) NOT VALID;


--
-- Name: labor labor_ours_number; Type: CHECK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE public.labor
    ADD CONSTRAINT labor_ours_number CHECK ((ours <> 'NaN'::numeric)) NOT VALID;


--
-- Name: labor labor_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.labor
    ADD CONSTRAINT labor_pkey PRIMARY KEY (id);


--
-- Name: payment payment_amount_number; Type: CHECK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE public.payment
    ADD CONSTRAINT payment_amount_number CHECK ((amount <> 'NaN'::numeric)) NOT VALID;


--
-- Name: payment payment_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.payment
    ADD CONSTRAINT payment_pkey PRIMARY KEY (id);


--
-- Name: product product_cost_number; Type: CHECK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE public.product
    ADD CONSTRAINT product_cost_number CHECK ((cost <> 'NaN'::numeric)) NOT VALID;


--
-- Name: product product_gm_number; Type: CHECK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE public.product
    ADD CONSTRAINT product_gm_number CHECK (((gm <> 'NaN'::numeric) AND (gm <> 'Infinity'::numeric) AND (gm <> '-Infinity'::numeric))) NOT VALID;


--
-- Name: product product_msrp_number; Type: CHECK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE public.product
    ADD CONSTRAINT product_msrp_number CHECK ((msrp <> 'NaN'::numeric)) NOT VALID;


--
-- Name: product product_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.product
    ADD CONSTRAINT product_pkey PRIMARY KEY (id);


--
-- Name: product product_price_number; Type: CHECK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE public.product
    ADD CONSTRAINT product_price_number CHECK ((price <> 'NaN'::numeric)) NOT VALID;


--
-- Name: purchaseorder purchaseorder_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.purchaseorder
    ADD CONSTRAINT purchaseorder_pkey PRIMARY KEY (id);


--
-- Name: purchaseorderline purchaseorderline_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.purchaseorderline
    ADD CONSTRAINT purchaseorderline_pkey PRIMARY KEY (id);


--
-- Name: rolepermission rolepermission_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.rolepermission
    ADD CONSTRAINT rolepermission_pkey PRIMARY KEY (role, permission);


--
-- Name: sales_name sales_name_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.sales_name
    ADD CONSTRAINT sales_name_pkey PRIMARY KEY (salesid);


--
-- Name: sales sales_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.sales
    ADD CONSTRAINT sales_pkey PRIMARY KEY (id);


--
-- Name: salesitem salesitem_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.salesitem
    ADD CONSTRAINT salesitem_pkey PRIMARY KEY (id);


--
-- Name: salesitem salesitem_price_number; Type: CHECK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE public.salesitem
    ADD CONSTRAINT salesitem_price_number CHECK ((price <> 'NaN'::numeric)) NOT VALID;


--
-- Name: saleslabor saleslabor_charge_number; Type: CHECK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE public.saleslabor
    ADD CONSTRAINT saleslabor_charge_number CHECK ((charge <> 'NaN'::numeric)) NOT VALID;


--
-- Name: saleslabor saleslabor_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.saleslabor
    ADD CONSTRAINT saleslabor_pkey PRIMARY KEY (id);


--
-- Name: shoplogo shoplogo_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.shoplogo
    ADD CONSTRAINT shoplogo_pkey PRIMARY KEY (id);


--
-- Name: shopsetting shopsetting_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.shopsetting
    ADD CONSTRAINT shopsetting_pkey PRIMARY KEY (name);


--
-- Name: state state_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.state
    ADD CONSTRAINT state_pkey PRIMARY KEY (id);


--
-- Name: stockmove stockmove_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.stockmove
    ADD CONSTRAINT stockmove_pkey PRIMARY KEY (id);


--
-- Name: supplier supplier_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.supplier
    ADD CONSTRAINT supplier_pkey PRIMARY KEY (id);


--
-- Name: appointment_day; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX appointment_day ON public.appointment USING btree (day, start);


--
-- Name: appointment_ticket; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX appointment_ticket ON public.appointment USING btree (ticket);


--
-- Name: audit_at; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX audit_at ON public.audit USING btree (at);


--
-- Name: clerk_name; Type: INDEX; Schema: public; Owner: -
--

CREATE UNIQUE INDEX clerk_name ON public.clerk USING btree (lower((name)::text)) WHERE (removed = 0);


--
-- Name: customer_address1_order; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX customer_address1_order ON public.customer USING btree (lower((COALESCE(address1, ''::character varying))::text) COLLATE "C", id);


--
-- Name: customer_first_last; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX customer_first_last ON public.customer USING btree (lower((firstname)::text) text_pattern_ops, lower((lastname)::text) text_pattern_ops) INCLUDE (id, lastname, firstname, phone1, address1, zipcode);


--
-- Name: customer_firstname; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX customer_firstname ON public.customer USING btree (lower((firstname)::text) text_pattern_ops) INCLUDE (firstname, id);


--
-- Name: customer_firstname_order; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX customer_firstname_order ON public.customer USING btree (lower((COALESCE(firstname, ''::character varying))::text) COLLATE "C", id);


--
-- Name: customer_last_first; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX customer_last_first ON public.customer USING btree (lower((lastname)::text) text_pattern_ops, lower((firstname)::text) text_pattern_ops) INCLUDE (id, lastname, firstname, phone1, address1, zipcode);


--
-- Name: customer_lastname; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX customer_lastname ON public.customer USING btree (lower((lastname)::text) text_pattern_ops) INCLUDE (lastname, id);


--
-- Name: customer_lastname_order; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX customer_lastname_order ON public.customer USING btree (lower((COALESCE(lastname, ''::character varying))::text) COLLATE "C", id);


--
-- Name: customer_phone1; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX customer_phone1 ON public.customer USING btree (phone1 text_pattern_ops);


--
-- Name: customer_phone1_order; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX customer_phone1_order ON public.customer USING btree (lower((COALESCE(phone1, ''::character varying))::text) COLLATE "C", id);


--
-- Name: payment_salesid; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX payment_salesid ON public.payment USING btree (salesid);


--
-- Name: product_barcode; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX product_barcode ON public.product USING btree (barcode);


--
-- Name: product_partnumber; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX product_partnumber ON public.product USING btree (partnumber);


--
-- Name: product_supplierid; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX product_supplierid ON public.product USING btree (supplierid);


--
-- Name: purchaseorder_status; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX purchaseorder_status ON public.purchaseorder USING btree (status, id);


--
-- Name: purchaseorderline_order; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX purchaseorderline_order ON public.purchaseorderline USING btree (purchaseorderid, id);


--
-- Name: purchaseorderline_product; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX purchaseorderline_product ON public.purchaseorderline USING btree (productid);


--
-- Name: sales_closedat; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX sales_closedat ON public.sales USING btree (closedat);


--
-- Name: sales_customerid; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX sales_customerid ON public.sales USING btree (customerid);


--
-- Name: sales_estimateid; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX sales_estimateid ON public.sales USING btree (estimateid);


--
-- Name: sales_finalized; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX sales_finalized ON public.sales USING btree (COALESCE(closedat, saledate));


--
-- Name: sales_name_walk; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX sales_name_walk ON public.sales_name USING btree (saledate, salesid) INCLUDE (lastname, firstname);


--
-- Name: sales_originalid; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX sales_originalid ON public.sales USING btree (originalid);


--
-- Name: sales_saledate; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX sales_saledate ON public.sales USING btree (saledate, id) INCLUDE (customerid);


--
-- Name: sales_year; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX sales_year ON public.sales USING btree (year);


--
-- Name: salesitem_modelnumber_lower; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX salesitem_modelnumber_lower ON public.salesitem USING btree (lower((modelnumber)::text) text_pattern_ops) INCLUDE (modelnumber, salesid);


--
-- Name: salesitem_partnumber; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX salesitem_partnumber ON public.salesitem USING btree (partnumber);


--
-- Name: salesitem_partnumber_lower; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX salesitem_partnumber_lower ON public.salesitem USING btree (lower((partnumber)::text) text_pattern_ops) INCLUDE (partnumber, salesid);


--
-- Name: salesitem_returnof; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX salesitem_returnof ON public.salesitem USING btree (returnof);


--
-- Name: salesitem_salesid; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX salesitem_salesid ON public.salesitem USING btree (salesid) INCLUDE (partnumber, modelnumber, description, price, quantity);


--
-- Name: salesitem_word_prefix; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX salesitem_word_prefix ON public.salesitem_word USING btree (word, salesid);


--
-- Name: salesitem_word_salesitemid; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX salesitem_word_salesitemid ON public.salesitem_word USING btree (salesitemid);


--
-- Name: saleslabor_returnof; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX saleslabor_returnof ON public.saleslabor USING btree (returnof);


--
-- Name: saleslabor_salesid; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX saleslabor_salesid ON public.saleslabor USING btree (salesid);


--
-- Name: stockmove_product; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX stockmove_product ON public.stockmove USING btree (product, id);


--
-- Name: supplier_name; Type: INDEX; Schema: public; Owner: -
--

CREATE UNIQUE INDEX supplier_name ON public.supplier USING btree (lower(TRIM(BOTH FROM name)));


--
-- Name: audit audit_no_change; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER audit_no_change BEFORE DELETE OR UPDATE ON public.audit FOR EACH ROW EXECUTE FUNCTION public.audit_unchangeable();


--
-- Name: audit audit_no_truncate; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER audit_no_truncate BEFORE TRUNCATE ON public.audit FOR EACH STATEMENT EXECUTE FUNCTION public.audit_unchangeable();


--
-- Name: payment payment_audit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER payment_audit BEFORE INSERT OR DELETE OR UPDATE ON public.payment FOR EACH ROW EXECUTE FUNCTION public.audit_ticket_row();


--
-- Name: product product_audit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER product_audit AFTER INSERT OR DELETE OR UPDATE ON public.product FOR EACH ROW EXECUTE FUNCTION public.audit_product();


--
-- Name: product product_opening_balance; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER product_opening_balance AFTER INSERT ON public.product FOR EACH ROW EXECUTE FUNCTION public.product_opening_balance();


--
-- Name: sales sales_audit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER sales_audit BEFORE INSERT OR DELETE ON public.sales FOR EACH ROW EXECUTE FUNCTION public.audit_sales();


--
-- Name: sales sales_audit_change; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER sales_audit_change BEFORE UPDATE ON public.sales FOR EACH ROW WHEN ((old.* IS DISTINCT FROM new.*)) EXECUTE FUNCTION public.audit_sales();


--
-- Name: sales sales_name_change; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER sales_name_change AFTER UPDATE OF customerid, saledate ON public.sales FOR EACH ROW WHEN (((old.customerid IS DISTINCT FROM new.customerid) OR (old.saledate IS DISTINCT FROM new.saledate))) EXECUTE FUNCTION public.sales_name_row();


--
-- Name: customer sales_name_customer; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER sales_name_customer AFTER UPDATE OF lastname, firstname ON public.customer FOR EACH ROW WHEN ((((old.lastname)::text IS DISTINCT FROM (new.lastname)::text) OR ((old.firstname)::text IS DISTINCT FROM (new.firstname)::text))) EXECUTE FUNCTION public.sales_name_customer();


--
-- Name: sales sales_name_row; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER sales_name_row AFTER INSERT ON public.sales FOR EACH ROW EXECUTE FUNCTION public.sales_name_row();


--
-- Name: salesitem salesitem_audit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER salesitem_audit BEFORE INSERT OR DELETE OR UPDATE ON public.salesitem FOR EACH ROW EXECUTE FUNCTION public.audit_ticket_row();


--
-- Name: salesitem salesitem_return_limit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER salesitem_return_limit BEFORE INSERT OR UPDATE ON public.salesitem FOR EACH ROW WHEN ((new.returnof IS NOT NULL)) EXECUTE FUNCTION public.check_return_line();


--
-- Name: salesitem salesitem_word_rows; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER salesitem_word_rows AFTER INSERT OR UPDATE OF description, salesid ON public.salesitem FOR EACH ROW EXECUTE FUNCTION public.salesitem_word_rows();


--
-- Name: saleslabor saleslabor_audit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER saleslabor_audit BEFORE INSERT OR DELETE OR UPDATE ON public.saleslabor FOR EACH ROW EXECUTE FUNCTION public.audit_ticket_row();


--
-- Name: saleslabor saleslabor_return_limit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER saleslabor_return_limit BEFORE INSERT OR UPDATE ON public.saleslabor FOR EACH ROW WHEN ((new.returnof IS NOT NULL)) EXECUTE FUNCTION public.check_return_line();


--
-- Name: stockmove stockmove_onhand; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER stockmove_onhand AFTER INSERT ON public.stockmove FOR EACH ROW WHEN (((new.reason)::text <> 'opening balance'::text)) EXECUTE FUNCTION public.stockmove_onhand();


--
-- Name: appointment appointment_ticket_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.appointment
    ADD CONSTRAINT appointment_ticket_fkey FOREIGN KEY (ticket) REFERENCES public.sales(id) ON DELETE CASCADE;


--
-- Name: payment payment_salesid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.payment
    ADD CONSTRAINT payment_salesid_fkey FOREIGN KEY (salesid) REFERENCES public.sales(id) ON DELETE CASCADE;


--
-- Name: product product_supplierid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.product
    ADD CONSTRAINT product_supplierid_fkey FOREIGN KEY (supplierid) REFERENCES public.supplier(id) ON DELETE SET NULL;


--
-- Name: purchaseorder purchaseorder_supplierid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.purchaseorder
    ADD CONSTRAINT purchaseorder_supplierid_fkey FOREIGN KEY (supplierid) REFERENCES public.supplier(id) ON DELETE SET NULL;


--
-- Name: purchaseorderline purchaseorderline_productid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.purchaseorderline
    ADD CONSTRAINT purchaseorderline_productid_fkey FOREIGN KEY (productid) REFERENCES public.product(id) ON DELETE CASCADE;


--
-- Name: purchaseorderline purchaseorderline_purchaseorderid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.purchaseorderline
    ADD CONSTRAINT purchaseorderline_purchaseorderid_fkey FOREIGN KEY (purchaseorderid) REFERENCES public.purchaseorder(id) ON DELETE CASCADE;


--
-- Name: sales sales_customerid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.sales
    ADD CONSTRAINT sales_customerid_fkey FOREIGN KEY (customerid) REFERENCES public.customer(id);


--
-- Name: sales sales_estimateid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.sales
    ADD CONSTRAINT sales_estimateid_fkey FOREIGN KEY (estimateid) REFERENCES public.sales(id);


--
-- Name: sales_name sales_name_salesid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.sales_name
    ADD CONSTRAINT sales_name_salesid_fkey FOREIGN KEY (salesid) REFERENCES public.sales(id) ON DELETE CASCADE;


--
-- Name: sales sales_originalid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.sales
    ADD CONSTRAINT sales_originalid_fkey FOREIGN KEY (originalid) REFERENCES public.sales(id);


--
-- Name: salesitem salesitem_returnof_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.salesitem
    ADD CONSTRAINT salesitem_returnof_fkey FOREIGN KEY (returnof) REFERENCES public.salesitem(id);


--
-- Name: salesitem salesitem_salesid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.salesitem
    ADD CONSTRAINT salesitem_salesid_fkey FOREIGN KEY (salesid) REFERENCES public.sales(id) ON DELETE CASCADE;


--
-- Name: salesitem_word salesitem_word_salesitemid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.salesitem_word
    ADD CONSTRAINT salesitem_word_salesitemid_fkey FOREIGN KEY (salesitemid) REFERENCES public.salesitem(id) ON DELETE CASCADE;


--
-- Name: saleslabor saleslabor_returnof_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.saleslabor
    ADD CONSTRAINT saleslabor_returnof_fkey FOREIGN KEY (returnof) REFERENCES public.saleslabor(id);


--
-- Name: saleslabor saleslabor_salesid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.saleslabor
    ADD CONSTRAINT saleslabor_salesid_fkey FOREIGN KEY (salesid) REFERENCES public.sales(id) ON DELETE CASCADE;


--
-- Name: stockmove stockmove_product_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.stockmove
    ADD CONSTRAINT stockmove_product_fkey FOREIGN KEY (product) REFERENCES public.product(id) ON DELETE CASCADE;


--
-- PostgreSQL database dump complete
--
