<?xml version="1.0" encoding="utf-8"?>
<TagInfo xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <ChangedFile>0</ChangedFile>
  <Scopes>
    <Scope id="CONTROLLER">
      <Device Tag="101-1.2-0" DataType="BIN[7]" IsUserDefined="N" />
      <Device Tag="103-2.4-0" DataType="FLOAT[7]" IsUserDefined="N" />
      <Device Tag="103-2.5-0" DataType="FLOAT[3]" IsUserDefined="N" />
      <Device Tag="108-1.1-0.17" DataType="UINT32[1]" IsUserDefined="N" />
      <Device Tag="108-1.2-0.15" DataType="UINT32[1]" IsUserDefined="N" />
      <Device Tag="112-1.6-0" DataType="INT16[15]" IsUserDefined="Y" />
    </Scope>
  </Scopes>
</TagInfo>
