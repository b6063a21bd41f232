#pragma once

// Names the system's time zone file in TZ when TZ is unset, so that the C library reads it once
// instead of checking it again at every local-time conversion (each date of a download costs
// two). A zone changed while the program runs is seen at its next start. Called once, before any
// thread starts.
void FijarZonaHorariaDelSistema();
