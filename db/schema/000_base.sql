-- The module's schemas, one per schema of the plant's database. Runs as korva_owner, who
-- therefore owns the schemas and everything created in them by the later files; orafce (schema
-- oracle, dual, nvl, decode ...) is already installed.
--
-- What the ERP user role (korva_user, and the ERP users' roles that are its members) may do is
-- granted object by object, beside each table, view, sequence and routine: only what the
-- module does with it. Nothing here grants rights on a schema's contents as a whole.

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
    korva_rh, korva_pcp TO korva_user;

-- A routine is callable by the roles its own grant names, not by every role of the cluster.
ALTER DEFAULT PRIVILEGES FOR ROLE korva_owner REVOKE EXECUTE ON ROUTINES FROM PUBLIC;
