#pragma once
// The links between the layers: every link interface a lower layer owns gets the game's
// implementation here, the main layer, which sees every class. VxRegisterGameComponents calls it, so
// the client and every test that registers the game's components run with the real links.
void VxInstallGameLinks();
