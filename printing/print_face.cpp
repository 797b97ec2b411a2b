#include "printing/print_face.h"

const char* PrintFace(Script script) {
  switch (script) {
    case Script::HongKong: return "AR PL UMing HK";
    case Script::Traditional:
    case Script::Taiwan: return "AR PL UMing TW";
    case Script::Simplified: break;
  }
  return "AR PL UMing CN";
}
