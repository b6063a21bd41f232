#pragma once

// The station's own files stay readable by its user only, also on a station that upgrades from
// a version that left them open to all. The program folder and the invoice folder "Facturas"
// beside the database, both the program's own, become 0700; the configuration, the logs, the
// database with its journal files, the mailing archives, the count of wrong manager keys, the
// printed invoices and the spooled print jobs become 0600. The database folder and the spool
// folder are named by the station's set-up and may be shared: they keep their permissions, and
// of what they hold only the program's own files are changed (the database's, and the jobs the
// spool names). Only files and folders of the program's user are changed, never through a link
// (a folder that is a link is skipped with all it holds); missing ones are skipped. Runs at each
// start, once the database folder is known.
void HacerPrivadosArchivosEstacion();
