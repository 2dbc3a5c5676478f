-- The module's schemas, one per schema of the plant's database, and what the ERP user role may do
-- in them. Runs as korva_owner, who therefore owns the schemas and everything created in them by
-- the later files; orafce (schema oracle, dual, nvl, decode ...) is already installed.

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

-- What exists now ...
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA korva, korva_pec, korva_fin,
    korva_mat, korva_ven, korva_fis, korva_ger, korva_rh, korva_pcp TO korva_user;
GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA korva, korva_pec, korva_fin, korva_mat,
    korva_ven, korva_fis, korva_ger, korva_rh, korva_pcp TO korva_user;
GRANT EXECUTE ON ALL ROUTINES IN SCHEMA korva, korva_pec, korva_fin, korva_mat, korva_ven,
    korva_fis, korva_ger, korva_rh, korva_pcp TO korva_user;

-- ... and whatever korva_owner creates in these schemas later.
ALTER DEFAULT PRIVILEGES FOR ROLE korva_owner IN SCHEMA korva, korva_pec, korva_fin, korva_mat,
    korva_ven, korva_fis, korva_ger, korva_rh, korva_pcp
    GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO korva_user;
ALTER DEFAULT PRIVILEGES FOR ROLE korva_owner IN SCHEMA korva, korva_pec, korva_fin, korva_mat,
    korva_ven, korva_fis, korva_ger, korva_rh, korva_pcp
    GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO korva_user;
ALTER DEFAULT PRIVILEGES FOR ROLE korva_owner IN SCHEMA korva, korva_pec, korva_fin, korva_mat,
    korva_ven, korva_fis, korva_ger, korva_rh, korva_pcp
    GRANT EXECUTE ON ROUTINES TO korva_user;
ALTER DEFAULT PRIVILEGES FOR ROLE korva_owner IN SCHEMA korva, korva_pec, korva_fin, korva_mat,
    korva_ven, korva_fis, korva_ger, korva_rh, korva_pcp
    GRANT USAGE ON TYPES TO korva_user;
