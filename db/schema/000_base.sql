-- The module's schemas, one per schema of the plant's database. Runs as korva_owner, who
-- therefore owns the schemas and everything created in them by the later files; orafce (schema
-- oracle, dual, nvl, decode ...) is already installed.
--
-- What an ERP user may do is granted to the group role korva_erp (NOLOGIN, made by scripts/db)
-- object by object, beside each table, view, sequence and routine: only what the module does
-- with it. The module's own login (korva_user) and every user's own login are members of that
-- group and of nothing else of ours, so none of them may signal another's backend. Nothing here
-- grants rights on a schema's contents as a whole. Columns that record a situation, an approval,
-- a settlement or who did it are written only by the SECURITY DEFINER routines that check the
-- right (db/routines/097_state_guards.sql refuses any other write).

CREATE SCHEMA IF NOT EXISTS korva;
CREATE SCHEMA IF NOT EXISTS korva_pec;
CREATE SCHEMA IF NOT EXISTS korva_fin;
CREATE SCHEMA IF NOT EXISTS korva_mat;
CREATE SCHEMA IF NOT EXISTS korva_ven;
CREATE SCHEMA IF NOT EXISTS korva_fis;
CREATE SCHEMA IF NOT EXISTS korva_ger;
CREATE SCHEMA IF NOT EXISTS korva_rh;
CREATE SCHEMA IF NOT EXISTS korva_pcp;

GRANT USAGE ON SCHEMA korva, korva_pec, korva_fin, korva_mat, korva_ven, korva_fis, korva_ger,
    korva_rh, korva_pcp TO korva_erp;

-- A routine is callable by the roles its own grant names, not by every role of the cluster.
ALTER DEFAULT PRIVILEGES FOR ROLE korva_owner REVOKE EXECUTE ON ROUTINES FROM PUBLIC;
