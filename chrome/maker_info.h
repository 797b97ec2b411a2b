// The maker's own values: the program's name, the website, the service
// e-mail address, the messenger contact line and the line under the logo.
// Every window that names the maker takes them from here. Until Qorvel has a
// public site, the addresses lie under the reserved domain qorvel.example.org.
#pragma once

// The program's name and version as the caption and the About text show it.
inline constexpr char kProgramTitle[] = "QorvelV3.5";

// The website address as shown, and the address a link to it opens.
inline constexpr char kMakerWebsite[] = "www.qorvel.example.org";
inline constexpr char kMakerWebsiteUrl[] = "http://www.qorvel.example.org/";

// The service e-mail address (its link opens a mail message to it).
inline constexpr char kMakerEmail[] = "kf@qorvel.example.org";

// The messenger contact line of the About text.
inline constexpr char kMakerContactLine[] = "即时通讯：qorvel@im.qorvel.example.org";

// The maker's line under the logo in the About window.
inline constexpr char kMakerLogoLine[] = "Qorvel 日历工作室";
