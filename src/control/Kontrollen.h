#pragma once
// Consistency checks of the stored data.

namespace Kontrollen {

// Checks the subject codes of the courses of the working year group and
// stage against the year group's subject lists; one message lists the
// missing ones. True when every code is listed.
bool Kurskuerzelkontrolle();

} // namespace Kontrollen
