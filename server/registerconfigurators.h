#pragma once

// Makes the configurators of the SSH layer known to ConfiguratorBase::create,
// one line per protocol. The program calls it once at start-up, before any
// connection or installation; tests call it in initTestCase.
void registerConfigurators();
