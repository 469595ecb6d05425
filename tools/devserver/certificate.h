#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

namespace fenmo {

struct Certificate {
  std::shared_ptr<X509> x509;
  std::shared_ptr<EVP_PKEY> key;

  // The public part, for a client's SSL_CERT_FILE.
  std::string Pem() const;
};

// Self-signed, for 127.0.0.1 and localhost. Its key exists only in memory.
Certificate MakeLoopbackCertificate();

}  // namespace fenmo
