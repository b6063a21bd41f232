#pragma once

// The station's own files stay readable by its user only, also on a station that upgrades from
// a version that left them open to all: the program folder, the database folder and the spool
// folder become 0700, and in them the configuration, the logs, the database with its journal
// files, the mailing archives, the count of wrong manager keys and the spooled print jobs
// become 0600. Missing ones are skipped. Runs at each start, once the database folder is known.
void HacerPrivadosArchivosEstacion();
