/*
 * Serializes a request to a cJSON tree, reads it back, and exits with 0 only if the URL survives
 * and the copy's recvTimeOut is 15000.
 */
#include "Protocol/JSONStruct/HTTP/PassThrough.h"

#include <cstdio>
#include <memory>

int main() {
    protocol::KorvexPassThroughReq request;
    request.requestUrl = "GET /Korvex/Tvor/Management/EventSearchAsync/capabilities?format=json\r\n";
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> tree(request.Serialize(), &cJSON_Delete);
    const protocol::KorvexPassThroughReq copy(tree.get());
    return copy.requestUrl == request.requestUrl && copy.recvTimeOut == 15000 ? 0 : 1;
}
