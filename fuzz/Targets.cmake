# Each fuzz target: its source and libraries here, its seed corpus in corpus/<name>/.
set(NORVANE_FUZZ_TARGETS reply admission configure_command)
set(NORVANE_FUZZ_SOURCE_reply ReplyFuzzer.cpp)
set(NORVANE_FUZZ_LIBRARIES_reply norvane_protocol)
set(NORVANE_FUZZ_SOURCE_admission AdmissionFuzzer.cpp)
set(NORVANE_FUZZ_LIBRARIES_admission norvane_protocol)
set(NORVANE_FUZZ_SOURCE_configure_command ConfigureCommandFuzzer.cpp)
set(NORVANE_FUZZ_LIBRARIES_configure_command norvane_protocol norvane_cardsim_core)
