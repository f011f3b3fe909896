#pragma once
// The cipher key strings the peer and the client share, read from the client's configuration
// template, so there is no second copy of them.
#include <string>

// Loads the items of the template's m_cipherKeys list into the key table; false with why set when the
// file cannot be read or holds no usable list. The values are never printed.
bool VxLoadPeerCipherKeys(const std::string& path, std::string& why);
